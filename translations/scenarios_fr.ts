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
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="50"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="60"/>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="70"/>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="80"/>
        <source>Move &amp;Left</source>
        <translation>Vers la &amp;gauche</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="90"/>
        <source>Move Ri&amp;ght</source>
        <translation>Vers la dr&amp;oite</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="108"/>
        <source>Scenarios compared</source>
        <translation>Scénarios comparés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="118"/>
        <source>Bold: differs from the first scenario. Shaded: the best of the row.</source>
        <translation>En gras : diffère du premier scénario. Ombré : la meilleure valeur de la ligne.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="157"/>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.ui" line="167"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScenariosModel</name>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="23"/>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="24"/>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="25"/>
        <source>Payoff date</source>
        <translation>Date de remboursement</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="26"/>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="27"/>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="28"/>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="29"/>
        <source>Payments saved</source>
        <translation>Versements épargnés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="30"/>
        <source>Interest saved</source>
        <translation>Intérêts épargnés</translation>
    </message>
</context>
<context>
    <name>tallymere::CScenariosDlg</name>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="51"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="121"/>
        <source>%1 against %2</source>
        <translation>%1 par rapport à %2</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/ScenariosDlg.cpp" line="123"/>
        <source>The best of the row</source>
        <translation>La meilleure valeur de la ligne</translation>
    </message>
</context>
<context>
    <name>CMortgageDlg</name>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.ui" line="541"/>
        <source>Sce&amp;narios...</source>
        <translation>Scé&amp;narios...</translation>
    </message>
</context>
</TS>
