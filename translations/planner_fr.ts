<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Model</name>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp"/>
        <source>Type a payment number or a date.</source>
        <translation>Tapez un numéro de versement ou une date.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp"/>
        <source>An amount must not be negative.</source>
        <translation>Un montant ne doit pas être négatif.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp"/>
        <source>The regular extra must be an amount of 0 or more.</source>
        <translation>Le supplément régulier doit être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp"/>
        <source>The yearly extra must be an amount of 0 or more.</source>
        <translation>Le supplément annuel doit être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp"/>
        <source>A new rate must be from 0 to 100.</source>
        <translation>Un nouveau taux doit être de 0 à 100.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp"/>
        <source>1 entry falls outside this mortgage</source>
        <translation>1 entrée tombe hors de ce prêt hypothécaire</translation>
    </message>
</context>
<context>
    <name>TvmModel</name>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>No interest rate gives these figures.</source>
        <translation>Aucun taux d’intérêt ne donne ces chiffres.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>No number of payments gives these figures.</source>
        <translation>Aucun nombre de versements ne donne ces chiffres.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>The payment does not cover more than a period's interest: no number of payments pays it off.</source>
        <translation>Le versement ne couvre pas plus que l’intérêt d’une période : aucun nombre de versements ne rembourse le solde.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>The schedule lists at most 10,000 payments.</source>
        <translation>Le tableau d’amortissement compte au plus 10 000 versements.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>Solve a figure first.</source>
        <translation>Résolvez d’abord un chiffre.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>P/YR must be a whole number from 1 to 365.</source>
        <translation>V/AN doit être un nombre entier de 1 à 365.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp"/>
        <source>C/YR must be a whole number from 1 to 365.</source>
        <translation>C/AN doit être un nombre entier de 1 à 365.</translation>
    </message>
</context>
</TS>
