<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CScenariosDlg</name>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="6"/>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="14"/>
        <source>Na&amp;me:</source>
        <translation>No&amp;m :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="56"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="66"/>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="76"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="86"/>
        <source>Move &amp;Left</source>
        <translation>Vers la &amp;gauche</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="96"/>
        <source>Move Ri&amp;ght</source>
        <translation>Vers la dr&amp;oite</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="106"/>
        <source>&amp;Open...</source>
        <translation>O&amp;uvrir...</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="116"/>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="126"/>
        <source>E&amp;xport CSV...</source>
        <translation>Exporter en C&amp;SV...</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="144"/>
        <source>Scenarios compared</source>
        <translation>Scénarios comparés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="154"/>
        <source>Bold: differs from the first scenario. Shaded: the best of the row.</source>
        <translation>En gras : diffère du premier scénario. Ombré : la meilleure valeur de la ligne.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="163"/>
        <source>Paid off &amp;by (YYYY-MM-DD):</source>
        <translation>Remboursé a&amp;vant le (AAAA-MM-JJ) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="216"/>
        <source>&amp;Terms (years):</source>
        <translation>Durées (a&amp;ns) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="245"/>
        <source>Rat&amp;es (%):</source>
        <translation>Tau&amp;x (%) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="287"/>
        <source>&amp;Use this variant</source>
        <translation>&amp;Prendre cette variante</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="305"/>
        <source>Variants by term and rate</source>
        <translation>Variantes par durée et par taux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="344"/>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="354"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScenariosModel</name>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="27"/>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="28"/>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="29"/>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="30"/>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="31"/>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="32"/>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="33"/>
        <source>Payments saved</source>
        <translation>Versements épargnés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="34"/>
        <source>Interest saved</source>
        <translation>Intérêts épargnés</translation>
    </message>
</context>
<context>
    <name>tallymere::CScenariosDlg</name>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="60"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="103"/>
        <source>This file is not a set of scenarios: %1</source>
        <translation>Ce fichier n&apos;est pas un ensemble de scénarios : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="206"/>
        <source>%1 against %2</source>
        <translation>%1 par rapport à %2</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="208"/>
        <source>The best of the row</source>
        <translation>La meilleure valeur de la ligne</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="226"/>
        <source>Type a date as YYYY-MM-DD.</source>
        <translation>Tapez une date sous la forme AAAA-MM-JJ.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="230"/>
        <source>%1 more with every payment from the first pays it off on %2.</source>
        <translation>%1 de plus à chaque versement, dès le premier, le rembourse le %2.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="234"/>
        <source>Already paid off by then.</source>
        <translation>Déjà remboursé à cette date.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="237"/>
        <source>No extra pays it off by then.</source>
        <translation>Aucun versement supplémentaire ne le rembourse à cette date.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="248"/>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
</context>
<context>
    <name>tallymere::FileHelper</name>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="39"/>
        <source>Scenario Files (*.tsc)</source>
        <translation>Fichiers de scénarios (*.tsc)</translation>
    </message>
</context>
</TS>
