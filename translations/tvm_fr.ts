<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CTvmDlg</name>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="6"/>
        <source>Time Value Solver</source>
        <translation>Calculateur de la valeur de l&apos;argent</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="16"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="17"/>
        <source>N: Number of payments</source>
        <translation>N : nombre de versements</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="26"/>
        <source>N, number of payments</source>
        <translation>N, nombre de versements</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="31"/>
        <source>Solve &amp;N</source>
        <translation>Calculer &amp;N</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="37"/>
        <source>I/YR</source>
        <translation>I/YR</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="38"/>
        <source>I/YR: Nominal annual rate in percent</source>
        <translation>I/YR : taux annuel nominal en pour cent</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="47"/>
        <source>I/YR, nominal annual rate in percent</source>
        <translation>I/YR, taux annuel nominal en pour cent</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="52"/>
        <source>Solve &amp;I/YR</source>
        <translation>Calculer &amp;I/YR</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="58"/>
        <source>PV</source>
        <translation>PV</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="59"/>
        <source>PV: Present value</source>
        <translation>PV : valeur actuelle</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="68"/>
        <source>PV, present value</source>
        <translation>PV, valeur actuelle</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="73"/>
        <source>Solve &amp;PV</source>
        <translation>Calculer &amp;PV</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="79"/>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="80"/>
        <source>PMT: Payment</source>
        <translation>PMT : versement</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="89"/>
        <source>PMT, payment</source>
        <translation>PMT, versement</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="94"/>
        <source>Solve P&amp;MT</source>
        <translation>Calculer P&amp;MT</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="100"/>
        <source>FV</source>
        <translation>FV</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="101"/>
        <source>FV: Future value</source>
        <translation>FV : valeur capitalisée</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="110"/>
        <source>FV, future value</source>
        <translation>FV, valeur capitalisée</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="115"/>
        <source>Solve F&amp;V</source>
        <translation>Calculer F&amp;V</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="126"/>
        <source>P/&amp;YR:</source>
        <translation>P/&amp;YR :</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="127"/>
        <source>Payments a year</source>
        <translation>Versements par année</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="135"/>
        <source>P/YR, payments a year</source>
        <translation>P/YR, versements par année</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>52</source>
        <translation>52</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="136"/>
        <location filename="../ui/tools/TvmDlg.ui" line="157"/>
        <source>365</source>
        <translation>365</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="147"/>
        <source>&amp;C/YR:</source>
        <translation>&amp;C/YR :</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="148"/>
        <source>Compoundings a year</source>
        <translation>Compositions par année</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="156"/>
        <source>C/YR, compoundings a year</source>
        <translation>C/YR, compositions par année</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="168"/>
        <source>Payments at:</source>
        <translation>Versements en :</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="172"/>
        <source>&amp;BEGIN</source>
        <translation>&amp;DÉBUT</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="173"/>
        <source>Each payment at the beginning of its period</source>
        <translation>Chaque versement au début de sa période</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="178"/>
        <source>&amp;END</source>
        <translation>&amp;FIN</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="179"/>
        <source>Each payment at the end of its period</source>
        <translation>Chaque versement à la fin de sa période</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="209"/>
        <source>&amp;Amortize</source>
        <translation>&amp;Amortir</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="215"/>
        <source>P&amp;rint</source>
        <translation>Imp&amp;rimer</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="235"/>
        <source>Amortization schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.ui" line="254"/>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="69"/>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="70"/>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="71"/>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="72"/>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="73"/>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="157"/>
        <source>Solved</source>
        <translation>Calculé</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="159"/>
        <source>Solved: type over it to make it a given figure.</source>
        <translation>Calculé : tapez par-dessus pour en faire une donnée.</translation>
    </message>
</context>
<context>
    <name>TvmModel</name>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="30"/>
        <source>No interest rate gives these figures.</source>
        <translation>Aucun taux d&apos;intérêt ne donne ces montants.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="31"/>
        <source>No number of payments gives these figures.</source>
        <translation>Aucun nombre de versements ne donne ces montants.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="32"/>
        <source>The payment does not cover more than a period&apos;s interest: no number of payments pays it off.</source>
        <translation>Le versement ne couvre pas plus que l&apos;intérêt d&apos;une période : aucun nombre de versements ne rembourse le solde.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="35"/>
        <source>The schedule lists at most 10,000 payments.</source>
        <translation>Le tableau d&apos;amortissement compte au plus 10 000 versements.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="36"/>
        <source>Solve a figure first.</source>
        <translation>Calculez d&apos;abord un montant.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="37"/>
        <source>P/YR must be a whole number from 1 to 365.</source>
        <translation>P/YR doit être un nombre entier de 1 à 365.</translation>
    </message>
    <message>
        <location filename="../ui/tools/TvmDlg.cpp" line="38"/>
        <source>C/YR must be a whole number from 1 to 365.</source>
        <translation>C/YR doit être un nombre entier de 1 à 365.</translation>
    </message>
</context>
</TS>
