<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CMortgageDlg</name>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="127"/>
        <source>Enter Loan Data</source>
        <translation>Saisir les données du prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="128"/>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="129"/>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="131"/>
        <source>Enter Mortgage Data</source>
        <translation>Saisir les données du prêt hypothécaire</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="132"/>
        <source>Amortization Period:</source>
        <translation>Période d&apos;amortissement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="133"/>
        <source>Mortgage</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="183"/>
        <source>First payment: %1</source>
        <translation>Premier versement : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="369"/>
        <source>E&amp;xtra Payments (on)...</source>
        <translation>Versements supplémentai&amp;res (actifs)...</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.cpp" line="369"/>
        <source>E&amp;xtra Payments...</source>
        <translation>Versements supplémentai&amp;res...</translation>
    </message>
</context>
<context>
    <name>CMyPropertyPage3</name>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="24"/>
        <source>Display Background Image.</source>
        <translation>Afficher l&apos;image d&apos;arrière-plan.</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="31"/>
        <source>Compound Canadian mortgage rates exactly twice a year at every payment frequency</source>
        <translation>Composer les taux hypothécaires canadiens exactement deux fois par année, quelle que soit la fréquence des versements</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="34"/>
        <source>Off: weekly and bi-weekly payments are charged the monthly-compounded rate divided by 52 or 26, as this program always did. On: every payment is charged the rate a lender&apos;s semi-annual compounding gives.</source>
        <translation>Désactivé : les versements hebdomadaires et aux deux semaines portent le taux composé mensuellement divisé par 52 ou 26, comme le programme l&apos;a toujours fait. Activé : chaque versement porte le taux que donne la composition semestrielle d&apos;un prêteur.</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="41"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="47"/>
        <source>Password Protect Program.</source>
        <translation>Protéger le programme par un mot de passe.</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="56"/>
        <source>&amp;Set Password</source>
        <translation>&amp;Définir le mot de passe</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="81"/>
        <source>Use External Internet Browser.</source>
        <translation>Utiliser un navigateur Internet externe.</translation>
    </message>
    <message>
        <location filename="../ui/profile/MyPropertyPage3.ui" line="94"/>
        <source>Color Printing On.</source>
        <translation>Impression en couleur.</translation>
    </message>
</context>
<context>
    <name>CPrepaymentPlanDlg</name>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="6"/>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="153"/>
        <source>Extra Payments and Rate Changes</source>
        <translation>Versements supplémentaires et changements de taux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="16"/>
        <source>Extra payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="22"/>
        <source>&amp;Regular extra:</source>
        <translation>Supplément &amp;régulier :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="45"/>
        <source>fro&amp;m payment:</source>
        <translation>à partir du ver&amp;sement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="68"/>
        <source>&amp;Yearly extra:</source>
        <translation>Supplément &amp;annuel :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="91"/>
        <source>&amp;with payment:</source>
        <translation>avec le versemen&amp;t :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="107"/>
        <source>&amp;One-time extras:</source>
        <translation>Suppléments &amp;uniques :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="129"/>
        <source>One-time extras</source>
        <translation>Suppléments uniques</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="138"/>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="148"/>
        <source>Remo&amp;ve</source>
        <translation>Supprim&amp;er</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="176"/>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="204"/>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="182"/>
        <source>Rate c&amp;hanges (the new yearly rate from a payment on):</source>
        <translation>C&amp;hangements de taux (le nouveau taux annuel à partir d&apos;un versement) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="213"/>
        <source>Add ra&amp;te</source>
        <translation>Ajouter un ta&amp;ux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="223"/>
        <source>Remove rat&amp;e</source>
        <translation>Supprimer un tau&amp;x</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="251"/>
        <source>After an extra payment or a rate change</source>
        <translation>Après un versement supplémentaire ou un changement de taux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="257"/>
        <source>&amp;Keep the payment, shorten the term</source>
        <translation>&amp;Garder le versement, raccourcir la durée</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="260"/>
        <source>A rate change keeps the payment too: it rises only as far as needed to end within the term.</source>
        <translation>Un changement de taux garde aussi le versement : il n&apos;augmente que ce qu&apos;il faut pour finir dans la durée.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="267"/>
        <source>Keep the term, &amp;lower the payment</source>
        <translation>Garder la durée, &amp;baisser le versement</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="270"/>
        <source>After an extra or a rate change the payment is worked out again over what is left of the term.</source>
        <translation>Après un supplément ou un changement de taux, le versement est recalculé sur le reste de la durée.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="277"/>
        <source>To the ce&amp;nt</source>
        <translation>Au ce&amp;nt près</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="284"/>
        <source>&amp;Accelerated</source>
        <translation>A&amp;ccéléré</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="296"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="302"/>
        <source>Scheduled payment:</source>
        <translation>Versement prévu :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="325"/>
        <source>Payments:</source>
        <translation>Versements :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="348"/>
        <source>Payoff date:</source>
        <translation>Date de remboursement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="371"/>
        <source>Last payment:</source>
        <translation>Dernier versement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="394"/>
        <source>Total interest:</source>
        <translation>Intérêts totaux :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="417"/>
        <source>Payments without extras:</source>
        <translation>Versements sans suppléments :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="440"/>
        <source>Interest without extras:</source>
        <translation>Intérêts sans suppléments :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="463"/>
        <source>Payments saved:</source>
        <translation>Versements épargnés :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="486"/>
        <source>Interest saved:</source>
        <translation>Intérêts épargnés :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="557"/>
        <source>&amp;Schedule:</source>
        <translation>&amp;Tableau d&apos;amortissement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="573"/>
        <source>Schedule with the plan</source>
        <translation>Tableau d&apos;amortissement avec le plan</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="597"/>
        <source>Balance with and without the plan</source>
        <translation>Solde avec et sans le plan</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="631"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="644"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="654"/>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.ui" line="664"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="76"/>
        <source>Payment or date</source>
        <translation>Versement ou date</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="93"/>
        <source>Not in the plan: the payment number or date is outside the payments. It is kept and left out of the figures.</source>
        <translation>Hors du plan : le numéro de versement ou la date est en dehors des versements. L&apos;inscription est conservée et laissée hors des calculs.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="97"/>
        <source>Not an entry: type a payment number or a date and an amount, or remove the row. It is kept as typed and left out of the figures.</source>
        <translation>Inscription illisible : tapez un numéro de versement ou une date et un montant, ou supprimez la ligne. Elle est conservée telle que tapée et laissée hors des calculs.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="129"/>
        <source>Rate statement</source>
        <translation>Énoncé des taux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="130"/>
        <source>Notes on the results</source>
        <translation>Notes sur les résultats</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="132"/>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="133"/>
        <source>Yearly rate</source>
        <translation>Taux annuel</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="140"/>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="144"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="144"/>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="152"/>
        <source>Extra Payments and Rate Changes - Loan</source>
        <translation>Versements supplémentaires et changements de taux - Prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="221"/>
        <source>Not in the plan: the mortgage has fewer payments.</source>
        <translation>Hors du plan : le prêt hypothécaire a moins de versements.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="238"/>
        <source>Not in the plan: a year of this plan has fewer payments.</source>
        <translation>Hors du plan : une année de ce plan a moins de versements.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="324"/>
        <source>Balance at the end of each year</source>
        <translation>Solde à la fin de chaque année</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="326"/>
        <source>With the plan</source>
        <translation>Avec le plan</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="326"/>
        <source>Without the plan</source>
        <translation>Sans le plan</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="41"/>
        <source>Type a payment number or a date.</source>
        <translation>Tapez un numéro de versement ou une date.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="42"/>
        <source>An amount must not be negative.</source>
        <translation>Un montant ne doit pas être négatif.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="43"/>
        <source>The regular extra must be an amount of 0 or more.</source>
        <translation>Le supplément régulier doit être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="44"/>
        <source>The yearly extra must be an amount of 0 or more.</source>
        <translation>Le supplément annuel doit être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="45"/>
        <source>A new rate must be from 0 to 100.</source>
        <translation>Un nouveau taux doit être de 0 à 100.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/PrepaymentPlanDlg.cpp" line="46"/>
        <source>1 entry falls outside this mortgage</source>
        <translation>1 inscription tombe en dehors de ce prêt hypothécaire</translation>
    </message>
</context>
</TS>
