<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CSimulationDlg</name>
    <message>
        <source>Uncertain Returns</source>
        <translation>Rendements incertains</translation>
    </message>
    <message>
        <source>Simulation:</source>
        <translation>Simulation :</translation>
    </message>
    <message>
        <source>&amp;Volatility:</source>
        <translation>&amp;Volatilité :</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% par année</translation>
    </message>
    <message>
        <source>P&amp;aths:</source>
        <translation>Traj&amp;ectoires :</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Germe :</translation>
    </message>
    <message>
        <source>&amp;Target Chance:</source>
        <translation>&amp;Probabilité visée :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&amp;Own Yearly Saving:</source>
        <translation>Épargne annuelle &amp;choisie :</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Résultats :</translation>
    </message>
    <message>
        <source>Chance of Success:</source>
        <translation>Probabilité de réussite :</translation>
    </message>
    <message>
        <source>Never Runs Out:</source>
        <translation>Jamais épuisé :</translation>
    </message>
    <message>
        <source>Yearly Saving Simulated:</source>
        <translation>Épargne annuelle simulée :</translation>
    </message>
    <message>
        <source>Saving for the Target Chance:</source>
        <translation>Épargne pour la probabilité visée :</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Nominal</source>
        <translation>&amp;Nominal</translation>
    </message>
    <message>
        <source>Rea&amp;l (today&apos;s money)</source>
        <translation>&amp;Réel (en dollars d’aujourd’hui)</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>No saving reaches the target chance.</source>
        <translation>Aucune épargne n’atteint la probabilité visée.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 2147483647.</source>
        <translation>Le germe doit être un nombre entier de 0 à 2147483647.</translation>
    </message>
    <message>
        <source>The volatility must be from 0 to 100 %.</source>
        <translation>La volatilité doit être de 0 à 100 %.</translation>
    </message>
    <message>
        <source>The target chance must be from 1 to 99 %.</source>
        <translation>La probabilité visée doit être de 1 à 99 %.</translation>
    </message>
    <message>
        <source>The yearly saving must be a number not below 0.</source>
        <translation>L’épargne annuelle doit être un nombre d’au moins 0.</translation>
    </message>
    <message>
        <source>The paths must be a whole number from %1 to %2.</source>
        <translation>Le nombre de trajectoires doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The volatility must be a finite number, not &quot;%1&quot;.</source>
        <translation>La volatilité doit être un nombre fini, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The target chance must be a finite number, not &quot;%1&quot;.</source>
        <translation>La probabilité visée doit être un nombre fini, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The yearly saving must be a finite number, not &quot;%1&quot;.</source>
        <translation>L’épargne annuelle doit être un nombre fini, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The yearly saving %1 is outside %2 to %3</source>
        <translation>L’épargne annuelle de %1 est hors des limites de %2 à %3</translation>
    </message>
</context>
<context>
    <name>tallymere::CFanChart</name>
    <message>
        <source>Balance by Year in Today&apos;s Money (thousands)</source>
        <translation>Solde par année en dollars d’aujourd’hui (milliers)</translation>
    </message>
    <message>
        <source>Balance by Year (thousands)</source>
        <translation>Solde par année (milliers)</translation>
    </message>
    <message>
        <source>10th to 90th percentile</source>
        <translation>10e au 90e centile</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Plan at the average return</source>
        <translation>Plan au rendement moyen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>tallymere::CSimulationDlg</name>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10e</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>90th</source>
        <translation>90e</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Balance by year: mean and percentiles</source>
        <translation>Solde par année : moyenne et centiles</translation>
    </message>
    <message>
        <source>Own yearly saving amount</source>
        <translation>Montant d’épargne annuelle choisi</translation>
    </message>
    <message>
        <source>Chance of success</source>
        <translation>Probabilité de réussite</translation>
    </message>
    <message>
        <source>Simulation progress</source>
        <translation>Progression de la simulation</translation>
    </message>
    <message>
        <source>Fan chart of the balance by year</source>
        <translation>Graphique en éventail du solde par année</translation>
    </message>
    <message>
        <source>Results out of date</source>
        <translation>Résultats périmés</translation>
    </message>
    <message>
        <source>The inputs have changed since this run: Run to bring the results up to date.</source>
        <translation>Les données ont changé depuis cette simulation : cliquez sur Lancer pour mettre les résultats à jour.</translation>
    </message>
    <message>
        <source>Runs out: 10 % of futures never</source>
        <translation>Épuisement : 10 % des scénarios jamais</translation>
    </message>
    <message>
        <source>Runs out: 10 % of futures by age %1, half never</source>
        <translation>Épuisement : 10 % des scénarios à %1 ans, la moitié jamais</translation>
    </message>
    <message>
        <source>Runs out: 10 % of futures by age %1, half by %2, 90 % never</source>
        <translation>Épuisement : 10 % des scénarios à %1 ans, la moitié à %2, 90 % jamais</translation>
    </message>
    <message>
        <source>Runs out: 10 % of futures by age %1, half by %2, 90 % by %3</source>
        <translation>Épuisement : 10 % des scénarios à %1 ans, la moitié à %2, 90 % à %3</translation>
    </message>
    <message>
        <source>Uncertain Returns: no result yet.</source>
        <translation>Rendements incertains : aucun résultat encore.</translation>
    </message>
    <message>
        <source>Uncertain Returns: %1 paths, volatility %2 % a year, seed %3.</source>
        <translation>Rendements incertains : %1 trajectoires, volatilité %2 % par année, germe %3.</translation>
    </message>
    <message>
        <source>The plan: a yearly saving of %1 for %2 years on %3 saved now, an average return of %4 % and inflation of %5 %; then %6 years of an income of %7%8, leaving %9.</source>
        <translation>Le plan : une épargne annuelle de %1 pendant %2 ans sur %3 déjà épargnés, un rendement moyen de %4 % et une inflation de %5 % ; puis %6 ans d’un revenu de %7%8, laissant %9.</translation>
    </message>
    <message>
        <source> rising with inflation</source>
        <translation> indexé à l’inflation</translation>
    </message>
    <message>
        <source>Chance of success: %1 with a yearly saving of %2.</source>
        <translation>Probabilité de réussite : %1 avec une épargne annuelle de %2.</translation>
    </message>
    <message>
        <source>Never runs out: %1.</source>
        <translation>Jamais épuisé : %1.</translation>
    </message>
    <message>
        <source>Yearly saving for a %1 % chance: %2.</source>
        <translation>Épargne annuelle pour une probabilité de %1 % : %2.</translation>
    </message>
    <message>
        <source>Balances in today&apos;s money.</source>
        <translation>Soldes en dollars d’aujourd’hui.</translation>
    </message>
    <message>
        <source>Balances in the money of each year.</source>
        <translation>Soldes en dollars de chaque année.</translation>
    </message>
    <message>
        <source>The inputs have changed since this run.</source>
        <translation>Les données ont changé depuis cette simulation.</translation>
    </message>
</context>
</TS>
