<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CSimulationDlg</name>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="14"/>
        <source>Uncertain Returns</source>
        <translation>Rendements incertains</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="25"/>
        <source>Simulation:</source>
        <translation>Simulation :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="31"/>
        <source>&amp;Volatility:</source>
        <translation>&amp;Volatilité :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="54"/>
        <source>% a year</source>
        <translation>% par année</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="61"/>
        <source>P&amp;aths:</source>
        <translation>Tr&amp;ajectoires :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="84"/>
        <source>S&amp;eed:</source>
        <translation>S&amp;emence :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="107"/>
        <source>&amp;Target Chance:</source>
        <translation>&amp;Chance visée :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="130"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="137"/>
        <source>&amp;Own Yearly Saving:</source>
        <translation>Épargne annuelle pr&amp;opre :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="160"/>
        <source>Results:</source>
        <translation>Résultats :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="168"/>
        <source>Chance of Success:</source>
        <translation>Chance de réussite :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="193"/>
        <source>Never Runs Out:</source>
        <translation>Jamais à court :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="227"/>
        <source>Yearly Saving Simulated:</source>
        <translation>Épargne annuelle simulée :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="256"/>
        <source>Saving for the Target Chance:</source>
        <translation>Épargne pour la chance visée :</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="300"/>
        <source>&amp;Run</source>
        <translation>&amp;Simuler</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="313"/>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="326"/>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="358"/>
        <source>&amp;Nominal</source>
        <translation>&amp;Nominal</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="368"/>
        <source>Rea&amp;l (today&apos;s money)</source>
        <translation>&amp;Réel (argent d&apos;aujourd&apos;hui)</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.ui" line="454"/>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="54"/>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="54"/>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="54"/>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="54"/>
        <source>10th</source>
        <translation>10e</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="54"/>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="54"/>
        <source>90th</source>
        <translation>90e</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="57"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="60"/>
        <source>Balance by year: mean and percentiles</source>
        <translation>Solde par année : moyenne et centiles</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="65"/>
        <source>Own yearly saving amount</source>
        <translation>Montant de l&apos;épargne annuelle propre</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="66"/>
        <source>Chance of success</source>
        <translation>Chance de réussite</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="67"/>
        <source>Simulation progress</source>
        <translation>Progression de la simulation</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="68"/>
        <source>Fan chart of the balance by year</source>
        <translation>Graphique en éventail du solde par année</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="81"/>
        <source>Results out of date</source>
        <translation>Résultats périmés</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="161"/>
        <source>The inputs have changed since this run: Run to bring the results up to date.</source>
        <translation>Les données ont changé depuis cette simulation : cliquez sur Simuler pour mettre les résultats à jour.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="171"/>
        <source>Runs out: 10 % of futures never</source>
        <translation>À court : 10 % des scénarios jamais</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="173"/>
        <source>Runs out: 10 % of futures by age %1, half never</source>
        <translation>À court : 10 % des scénarios à %1 ans, la moitié jamais</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="175"/>
        <source>Runs out: 10 % of futures by age %1, half by %2, 90 % never</source>
        <translation>À court : 10 % des scénarios à %1 ans, la moitié à %2, 90 % jamais</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="178"/>
        <source>Runs out: 10 % of futures by age %1, half by %2, 90 % by %3</source>
        <translation>À court : 10 % des scénarios à %1 ans, la moitié à %2, 90 % à %3</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="304"/>
        <source>Uncertain Returns: no result yet.</source>
        <translation>Rendements incertains : aucun résultat pour l&apos;instant.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="309"/>
        <source>Uncertain Returns: %1 paths, volatility %2 % a year, seed %3.</source>
        <translation>Rendements incertains : %1 trajectoires, volatilité de %2 % par année, semence %3.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="313"/>
        <source>The plan: a yearly saving of $%1 for %2 years on $%3 saved now, an average return of %4 % and inflation of %5 %; then %6 years of an income of $%7%8, leaving $%9.</source>
        <translation>Le plan : une épargne annuelle de %1 $ pendant %2 ans sur %3 $ épargnés aujourd&apos;hui, un rendement moyen de %4 % et une inflation de %5 %; puis %6 ans d&apos;un revenu de %7 $%8, laissant %9 $.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="323"/>
        <source> rising with inflation</source>
        <translation> indexé à l&apos;inflation</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="325"/>
        <source>Chance of success: %1 with a yearly saving of $%2.</source>
        <translation>Chance de réussite : %1 avec une épargne annuelle de %2 $.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="328"/>
        <source>Never runs out: %1.</source>
        <translation>Jamais à court : %1.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="331"/>
        <source>Yearly saving for a %1 % chance: $%2.</source>
        <translation>Épargne annuelle pour une chance de %1 % : %2 $.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="336"/>
        <source>Balances in today&apos;s money.</source>
        <translation>Soldes en argent d&apos;aujourd&apos;hui.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="337"/>
        <source>Balances in the money of each year.</source>
        <translation>Soldes en argent de chaque année.</translation>
    </message>
    <message>
        <location filename="../ui/retirement/SimulationDlg.cpp" line="339"/>
        <source>The inputs have changed since this run.</source>
        <translation>Les données ont changé depuis cette simulation.</translation>
    </message>
</context>
</TS>
