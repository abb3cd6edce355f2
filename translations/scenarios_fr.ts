<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CScenariosDlg</name>
    <message>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;m :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Vers la &amp;gauche</translation>
    </message>
    <message>
        <source>Move Ri&amp;ght</source>
        <translation>Vers la dr&amp;oite</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>O&amp;uvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>Exporter en C&amp;SV...</translation>
    </message>
    <message>
        <source>Scenarios compared</source>
        <translation>Scénarios comparés</translation>
    </message>
    <message>
        <source>Bold: differs from the first scenario. Shaded: the best of the row.</source>
        <translation>En gras : diffère du premier scénario. Ombré : la meilleure valeur de la ligne.</translation>
    </message>
    <message>
        <source>Paid off &amp;by (YYYY-MM-DD):</source>
        <translation>Remboursé a&amp;vant le (AAAA-MM-JJ) :</translation>
    </message>
    <message>
        <source>&amp;Terms (years):</source>
        <translation>Durées (a&amp;ns) :</translation>
    </message>
    <message>
        <source>Rat&amp;es (%):</source>
        <translation>Tau&amp;x (%) :</translation>
    </message>
    <message>
        <source>&amp;Use this variant</source>
        <translation>&amp;Prendre cette variante</translation>
    </message>
    <message>
        <source>Variants by term and rate</source>
        <translation>Variantes par durée et par taux</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Balance of each scenario over time</source>
        <translation>Solde de chaque scénario au fil du temps</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>ScenariosModel</name>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Payments saved</source>
        <translation>Versements épargnés</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts épargnés</translation>
    </message>
</context>
<context>
    <name>tallymere::CScenarioChart</name>
    <message>
        <source>Balance of Each Scenario</source>
        <translation>Solde de chaque scénario</translation>
    </message>
</context>
<context>
    <name>tallymere::CScenariosDlg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>This file is not a set of scenarios: %1</source>
        <translation>Ce fichier n&apos;est pas un ensemble de scénarios : %1</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 par rapport à %2</translation>
    </message>
    <message>
        <source>The best of the row</source>
        <translation>La meilleure valeur de la ligne</translation>
    </message>
    <message>
        <source>Type a date as YYYY-MM-DD.</source>
        <translation>Tapez une date sous la forme AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>%1 more with every payment from the first pays it off on %2.</source>
        <translation>%1 de plus à chaque versement, dès le premier, le rembourse le %2.</translation>
    </message>
    <message>
        <source>Already paid off by then.</source>
        <translation>Déjà remboursé à cette date.</translation>
    </message>
    <message>
        <source>No extra pays it off by then.</source>
        <translation>Aucun versement supplémentaire ne le rembourse à cette date.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Payoff date of each scenario:</source>
        <translation>Date de remboursement de chaque scénario :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Tallymere  -  Scenarios.</source>
        <translation>Tallymere  -  Scénarios.</translation>
    </message>
</context>
<context>
    <name>tallymere::FileHelper</name>
    <message>
        <source>Scenario Files (*.tsc)</source>
        <translation>Fichiers de scénarios (*.tsc)</translation>
    </message>
</context>
</TS>
