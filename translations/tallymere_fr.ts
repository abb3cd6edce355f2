<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tallymere</source>
        <translation>À propos de Tallymere</translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation>version 1.0</translation>
    </message>
    <message>
        <source>Quennick Technologies
Household finance software</source>
        <translation>Quennick Technologies
Logiciel de finances personnelles</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Type de processeur :</translation>
    </message>
    <message>
        <source>Architechture:</source>
        <translation>Architecture :</translation>
    </message>
    <message>
        <source>Free Memory:</source>
        <translation>Mémoire libre :</translation>
    </message>
    <message>
        <source>Disk Space:</source>
        <translation>Espace disque :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAdvancedDlg</name>
    <message>
        <source>Choose Advanced Option:</source>
        <translation>Choisissez une option avancée :</translation>
    </message>
    <message>
        <source>&amp;Refinance Mortgage</source>
        <translation>&amp;Refinancer le prêt hypothécaire</translation>
    </message>
    <message>
        <source>&amp;Lump Sum Payment</source>
        <translation>&amp;Versement forfaitaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CBondDlg</name>
    <message>
        <source>Bond Calculations</source>
        <translation>Calculs d’obligations</translation>
    </message>
    <message>
        <source>Face Value:</source>
        <translation>Valeur nominale :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Face Value</source>
        <translation>Valeur nominale</translation>
    </message>
    <message>
        <source>Coupon Rate:</source>
        <translation>Taux du coupon :</translation>
    </message>
    <message>
        <source>Coupon Rate</source>
        <translation>Taux du coupon</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>years.</source>
        <translation>ans.</translation>
    </message>
    <message>
        <source>Current Interest Rate:</source>
        <translation>Taux d’intérêt actuel :</translation>
    </message>
    <message>
        <source>Current Interest Rate</source>
        <translation>Taux d’intérêt actuel</translation>
    </message>
    <message>
        <source>Semi Annual Return:</source>
        <translation>Rendement semestriel :</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût :</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Frequency of Interest Payments:</source>
        <translation>Fréquence des versements d’intérêts :</translation>
    </message>
    <message>
        <source>&amp;Annually</source>
        <translation>&amp;Annuellement</translation>
    </message>
    <message>
        <source>&amp;Semi Annually</source>
        <translation>&amp;Semestriellement</translation>
    </message>
    <message>
        <source>Strip &amp;Bond</source>
        <translation>O&amp;bligation coupons détachés</translation>
    </message>
    <message>
        <source>Value After:</source>
        <translation>Valeur après :</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Années :</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CChangePasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Change password for Tallymere.</source>
        <translation>Changer le mot de passe de Tallymere.</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm new password:</source>
        <translation>Confirmez le nouveau mot de passe :</translation>
    </message>
</context>
<context>
    <name>CEffectiveRateDlg</name>
    <message>
        <source>Effective Annual Interest Rate</source>
        <translation>Taux d’intérêt annuel effectif</translation>
    </message>
    <message>
        <source>Nominal Interest Rate:</source>
        <translation>Taux d’intérêt nominal :</translation>
    </message>
    <message>
        <source>Nominal Interest Rate</source>
        <translation>Taux d’intérêt nominal</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Compound Periods:</source>
        <translation>Périodes de capitalisation :</translation>
    </message>
    <message>
        <source>Compound Periods</source>
        <translation>Périodes de capitalisation</translation>
    </message>
    <message>
        <source>Effective Interest Rate:</source>
        <translation>Taux d’intérêt effectif :</translation>
    </message>
    <message>
        <source>Effective Interest Rate</source>
        <translation>Taux d’intérêt effectif</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CGraphDlg</name>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Point at a bar to see its value.</source>
        <translation>Pointez une barre pour voir sa valeur.</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Changer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CLoanAnalysisDlg</name>
    <message>
        <source>Loan Analysis</source>
        <translation>Analyse de prêts</translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation>Capital :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>months.</source>
        <translation>mois.</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d’intérêt :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Rebate:</source>
        <translation>Remise :</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement :</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coût total :</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer :</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CLumpSumDlg</name>
    <message>
        <source>Lump Sum Payment</source>
        <translation>Versement forfaitaire</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Current Payment:</source>
        <translation>Versement actuel :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Current Interest:</source>
        <translation>Intérêt actuel :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current Balance:</source>
        <translation>Solde actuel :</translation>
    </message>
    <message>
        <source>Payments Made:</source>
        <translation>Versements faits :</translation>
    </message>
    <message>
        <source>Lump Sum Payment:</source>
        <translation>Versement forfaitaire :</translation>
    </message>
    <message>
        <source>New Balance:</source>
        <translation>Nouveau solde :</translation>
    </message>
    <message>
        <source>Payments Left:</source>
        <translation>Versements restants :</translation>
    </message>
    <message>
        <source>Payments Saved:</source>
        <translation>Versements épargnés :</translation>
    </message>
    <message>
        <source>Total Savings:</source>
        <translation>Économies totales :</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CMortgageDlg</name>
    <message>
        <source>Enter Mortgage Data</source>
        <translation>Données du prêt hypothécaire</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation>Capital :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d’intérêt :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Amortization Period:</source>
        <translation>Période d’amortissement :</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement :</translation>
    </message>
    <message>
        <source>Payment Type:</source>
        <translation>Fréquence des versements :</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Hebdomadaire</translation>
    </message>
    <message>
        <source>&amp;Bi-Weekly</source>
        <translation>&amp;Aux deux semaines</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensuel</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer :</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Premier versement :</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Set &amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graphique</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Update Profile</source>
        <translation>Mettre à jour le pro&amp;fil</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>E&amp;xtra Payments...</source>
        <translation>Versements &amp;supplémentaires...</translation>
    </message>
    <message>
        <source>Rate per payment:</source>
        <translation>Taux par versement :</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Loan Cos&amp;ts...</source>
        <translation>Coûts du &amp;prêt...</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Interest to Date</source>
        <translation>Intérêts cumulés</translation>
    </message>
    <message>
        <source>Total to Date</source>
        <translation>Total cumulé</translation>
    </message>
    <message>
        <source>Sce&amp;narios...</source>
        <translation>Scé&amp;narios...</translation>
    </message>
</context>
<context>
    <name>CMyPropertyPage2</name>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>&amp;United States</source>
        <translation>&amp;États-Unis</translation>
    </message>
    <message>
        <source>&amp;Canada</source>
        <translation>&amp;Canada</translation>
    </message>
</context>
<context>
    <name>CMyPropertyPage3</name>
    <message>
        <source>Display Background Image.</source>
        <translation>Afficher l’image d’arrière-plan.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password Protect Program.</source>
        <translation>Protéger le programme par un mot de passe.</translation>
    </message>
    <message>
        <source>&amp;Set Password</source>
        <translation>&amp;Définir le mot de passe</translation>
    </message>
    <message>
        <source>Use External Internet Browser.</source>
        <translation>Utiliser un navigateur externe.</translation>
    </message>
    <message>
        <source>Color Printing On.</source>
        <translation>Impression en couleur.</translation>
    </message>
    <message>
        <source>Compound Canadian mortgage rates exactly twice a year at every payment frequency</source>
        <translation>Capitaliser les taux hypothécaires canadiens exactement deux fois par année, quelle que soit la fréquence des versements</translation>
    </message>
    <message>
        <source>Off: weekly and bi-weekly payments are charged the monthly-compounded rate divided by 52 or 26, as this program always did. On: every payment is charged the rate a lender&apos;s semi-annual compounding gives.</source>
        <translation>Désactivé : les versements hebdomadaires et aux deux semaines portent le taux capitalisé mensuellement divisé par 52 ou 26, comme ce programme l’a toujours fait. Activé : chaque versement porte le taux que donne la capitalisation semestrielle du prêteur.</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Enter Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>This program is password protected
Please enter a password:</source>
        <translation>Ce programme est protégé par un mot de passe.
Entrez le mot de passe :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>CPasswordGate</name>
    <message>
        <source>Password protection is on, but no password has been set, so Tallymere started without asking for one.

To set a password, choose Settings, Preferences, open the Preferences page and click Set Password.</source>
        <translation>La protection par mot de passe est activée, mais aucun mot de passe n’a été défini : Tallymere a donc démarré sans en demander.

Pour définir un mot de passe, choisissez Paramètres, Préférences, ouvrez la page Préférences et cliquez sur Définir le mot de passe.</translation>
    </message>
    <message>
        <source>Password protection is on, but the stored password was not set by this version of Tallymere or is damaged, so it cannot be checked and Tallymere started without asking for it.

To set a new password, choose Settings, Preferences, open the Preferences page and click Set Password.</source>
        <translation>La protection par mot de passe est activée, mais le mot de passe conservé n’a pas été défini par cette version de Tallymere ou est endommagé : il ne peut pas être vérifié et Tallymere a démarré sans le demander.

Pour définir un nouveau mot de passe, choisissez Paramètres, Préférences, ouvrez la page Préférences et cliquez sur Définir le mot de passe.</translation>
    </message>
</context>
<context>
    <name>CPrepaymentPlanDlg</name>
    <message>
        <source>Extra Payments and Rate Changes</source>
        <translation>Versements supplémentaires et changements de taux</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>&amp;Regular extra:</source>
        <translation>Supplément &amp;régulier :</translation>
    </message>
    <message>
        <source>fro&amp;m payment:</source>
        <translation>à partir du versem&amp;ent :</translation>
    </message>
    <message>
        <source>&amp;Yearly extra:</source>
        <translation>Supplément &amp;annuel :</translation>
    </message>
    <message>
        <source>&amp;with payment:</source>
        <translation>a&amp;vec le versement :</translation>
    </message>
    <message>
        <source>&amp;One-time extras:</source>
        <translation>Supplé&amp;ments uniques :</translation>
    </message>
    <message>
        <source>One-time extras</source>
        <translation>Suppléments uniques</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Rate c&amp;hanges (the new yearly rate from a payment on):</source>
        <translation>C&amp;hangements de taux (taux annuel dès un versement) :</translation>
    </message>
    <message>
        <source>Add ra&amp;te</source>
        <translation>Ajouter un tau&amp;x</translation>
    </message>
    <message>
        <source>Remove rat&amp;e</source>
        <translation>Su&amp;pprimer un taux</translation>
    </message>
    <message>
        <source>&amp;Keep the payment, shorten the term</source>
        <translation>&amp;Garder le versement, raccourcir la durée</translation>
    </message>
    <message>
        <source>Keep the term, &amp;lower the payment</source>
        <translation>Garder la durée, &amp;baisser le versement</translation>
    </message>
    <message>
        <source>To the ce&amp;nt</source>
        <translation>Au ce&amp;nt près</translation>
    </message>
    <message>
        <source>&amp;Accelerated</source>
        <translation>Accé&amp;léré</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Scheduled payment:</source>
        <translation>Versement prévu :</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Versements :</translation>
    </message>
    <message>
        <source>Payoff date:</source>
        <translation>Date de remboursement :</translation>
    </message>
    <message>
        <source>Last payment:</source>
        <translation>Dernier versement :</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Intérêts totaux :</translation>
    </message>
    <message>
        <source>Payments without extras:</source>
        <translation>Versements sans suppléments :</translation>
    </message>
    <message>
        <source>Interest without extras:</source>
        <translation>Intérêts sans suppléments :</translation>
    </message>
    <message>
        <source>Payments saved:</source>
        <translation>Versements épargnés :</translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation>Intérêts épargnés :</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>Tablea&amp;u :</translation>
    </message>
    <message>
        <source>Schedule with the plan</source>
        <translation>Tableau avec le plan</translation>
    </message>
    <message>
        <source>Balance with and without the plan</source>
        <translation>Solde avec et sans le plan</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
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
        <source>Payment or date</source>
        <translation>Versement ou date</translation>
    </message>
    <message>
        <source>Not in the plan: the payment number or date is outside the payments. It is kept and left out of the figures.</source>
        <translation>Hors du plan : le numéro de versement ou la date est hors des versements. L’entrée est gardée, mais exclue des calculs.</translation>
    </message>
    <message>
        <source>After an extra payment or a rate change</source>
        <translation>Après un versement supplémentaire ou un changement de taux</translation>
    </message>
    <message>
        <source>A rate change keeps the payment too: it rises only as far as needed to end within the term.</source>
        <translation>Un changement de taux garde aussi le versement : il n’augmente que si nécessaire pour finir dans la durée.</translation>
    </message>
    <message>
        <source>After an extra or a rate change the payment is worked out again over what is left of the term.</source>
        <translation>Après un supplément ou un changement de taux, le versement est recalculé sur le reste de la durée.</translation>
    </message>
    <message>
        <source>Not an entry: type a payment number or a date and an amount, or remove the row. It is kept as typed and left out of the figures.</source>
        <translation>Entrée invalide : tapez un numéro de versement ou une date et un montant, ou retirez la ligne. Elle est gardée telle quelle, mais exclue des calculs.</translation>
    </message>
</context>
<context>
    <name>CProfilePage1</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Age:</source>
        <translation>Â&amp;ge :</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Homme</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Femme</translation>
    </message>
</context>
<context>
    <name>CProfilePage2</name>
    <message>
        <source>Salary: $</source>
        <translation>Salaire : $</translation>
    </message>
    <message>
        <source>Investment: $</source>
        <translation>Placements : $</translation>
    </message>
    <message>
        <source>Other: $</source>
        <translation>Autre : $</translation>
    </message>
    <message>
        <source>Total Income: $</source>
        <translation>Revenu total : $</translation>
    </message>
</context>
<context>
    <name>CProfilePage3</name>
    <message>
        <source>Home: $</source>
        <translation>Maison : $</translation>
    </message>
    <message>
        <source>Car: $</source>
        <translation>Voiture : $</translation>
    </message>
    <message>
        <source>Boat: $</source>
        <translation>Bateau : $</translation>
    </message>
    <message>
        <source>Other: $</source>
        <translation>Autre : $</translation>
    </message>
    <message>
        <source>Total Assets: $</source>
        <translation>Actif total : $</translation>
    </message>
</context>
<context>
    <name>CProfilePage4</name>
    <message>
        <source>Home: $</source>
        <translation>Maison : $</translation>
    </message>
    <message>
        <source>Car: $</source>
        <translation>Voiture : $</translation>
    </message>
    <message>
        <source>Boat: $</source>
        <translation>Bateau : $</translation>
    </message>
    <message>
        <source>Credit Cards: $</source>
        <translation>Cartes de crédit : $</translation>
    </message>
    <message>
        <source>Other: $</source>
        <translation>Autre : $</translation>
    </message>
    <message>
        <source>Total Debt: $</source>
        <translation>Dette totale : $</translation>
    </message>
    <message>
        <source>Net Worth: $</source>
        <translation>Valeur nette : $</translation>
    </message>
</context>
<context>
    <name>CRefinanceDlg</name>
    <message>
        <source>Refinance a Mortgage Decision Model</source>
        <translation>Aide à la décision : refinancer un prêt hypothécaire</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Pénalité</translation>
    </message>
    <message>
        <source>Current Payment:</source>
        <translation>Versement actuel :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Current Interest:</source>
        <translation>Intérêt actuel :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current Balance:</source>
        <translation>Solde actuel :</translation>
    </message>
    <message>
        <source>Additional Costs:</source>
        <translation>Frais supplémentaires :</translation>
    </message>
    <message>
        <source>Payments Made:</source>
        <translation>Versements faits :</translation>
    </message>
    <message>
        <source>Penalty Payments:</source>
        <translation>Versements de pénalité :</translation>
    </message>
    <message>
        <source>months.</source>
        <translation>mois.</translation>
    </message>
    <message>
        <source>Penalty Total:</source>
        <translation>Pénalité totale :</translation>
    </message>
    <message>
        <source>Maximum Interest Rate
For Renegotiation:</source>
        <translation>Taux d’intérêt maximal
pour renégocier :</translation>
    </message>
    <message>
        <source>New Interest:</source>
        <translation>Nouvel intérêt :</translation>
    </message>
    <message>
        <source>New Payment:</source>
        <translation>Nouveau versement :</translation>
    </message>
    <message>
        <source>New Balance:</source>
        <translation>Nouveau solde :</translation>
    </message>
    <message>
        <source>Total Savings:</source>
        <translation>Économies totales :</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CRetirementDlg</name>
    <message>
        <source>Retirement Planning</source>
        <translation>Planification de la retraite</translation>
    </message>
    <message>
        <source>Retirement Plan</source>
        <translation>Plan de retraite</translation>
    </message>
    <message>
        <source>Current Income:</source>
        <translation>Revenu actuel :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>% Current Income Required:</source>
        <translation>% du revenu actuel requis :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Required Income:</source>
        <translation>Revenu requis :</translation>
    </message>
    <message>
        <source>Current Amount Saved:</source>
        <translation>Épargne actuelle :</translation>
    </message>
    <message>
        <source>Income at Retirement:</source>
        <translation>Revenu à la retraite :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>&amp;Index Retirement Income</source>
        <translation>In&amp;dexer le revenu de retraite</translation>
    </message>
    <message>
        <source> for Inflation.</source>
        <translation> à l’inflation.</translation>
    </message>
    <message>
        <source>Residual:</source>
        <translation>Résiduel :</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Après :</translation>
    </message>
    <message>
        <source>years.</source>
        <translation>ans.</translation>
    </message>
    <message>
        <source>Variables:</source>
        <translation>Variables :</translation>
    </message>
    <message>
        <source>Average Inflation Rate:</source>
        <translation>Taux d’inflation moyen :</translation>
    </message>
    <message>
        <source>Average Investment Return:</source>
        <translation>Rendement moyen des placements :</translation>
    </message>
    <message>
        <source>Years Until Retirement:</source>
        <translation>Années avant la retraite :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Amount to Save Annually:</source>
        <translation>Montant à épargner par année :</translation>
    </message>
    <message>
        <source>Total Saved:</source>
        <translation>Total épargné :</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Update Profile</source>
        <translation>Mettre à jour le pro&amp;fil</translation>
    </message>
    <message>
        <source>Uncertain &amp;Returns...</source>
        <translation>&amp;Rendements incertains...</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CSavingsDlg</name>
    <message>
        <source>One Time Investment Return</source>
        <translation>Rendement d’un placement unique</translation>
    </message>
    <message>
        <source>Annual Investment:</source>
        <translation>Placement annuel :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Annual Investment</source>
        <translation>Placement annuel</translation>
    </message>
    <message>
        <source>Expected Interest Rate:</source>
        <translation>Taux d’intérêt prévu :</translation>
    </message>
    <message>
        <source>Expected Interest Rate</source>
        <translation>Taux d’intérêt prévu</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Number of Years:</source>
        <translation>Nombre d’années :</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Nombre d’années</translation>
    </message>
    <message>
        <source>Return:</source>
        <translation>Rendement :</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Beginning of Year</source>
        <translation>Début d’année</translation>
    </message>
    <message>
        <source>End of Year</source>
        <translation>Fin d’année</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Savings projection</source>
        <translation>Projection de l’épargne</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CSavingsOptionDlg</name>
    <message>
        <source>Select Option</source>
        <translation>Choisir une option</translation>
    </message>
    <message>
        <source>&amp;Interest Rate Conversion</source>
        <translation>Conversion du taux d’&amp;intérêt</translation>
    </message>
    <message>
        <source>&amp;Savings Onetime Investment</source>
        <translation>Épargne, placement &amp;unique</translation>
    </message>
    <message>
        <source>Savings &amp;Annual Payment</source>
        <translation>Épargne, versement &amp;annuel</translation>
    </message>
    <message>
        <source>Savings, &amp;How Much?</source>
        <translation>Épargne, &amp;combien?</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CSetDateDlg</name>
    <message>
        <source>Set Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation>&amp;Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>CToolsDlg</name>
    <message>
        <source>FVIF</source>
        <translation>FVIF</translation>
    </message>
    <message>
        <source>Investment:</source>
        <translation>Placement :</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Inflation rate</source>
        <translation>Taux d’inflation</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d’intérêt :</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d’intérêt</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividende</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Marginal tax rate</source>
        <translation>Taux marginal d’imposition</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Future Value:</source>
        <translation>Valeur future :</translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation>Valeur future</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CTvmDlg</name>
    <message>
        <source>Time Value Solver</source>
        <translation>Solveur de valeur temporelle</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N: Number of payments</source>
        <translation>N : nombre de versements</translation>
    </message>
    <message>
        <source>N, number of payments</source>
        <translation>N, nombre de versements</translation>
    </message>
    <message>
        <source>Solve &amp;N</source>
        <translation>Rés&amp;oudre N</translation>
    </message>
    <message>
        <source>I/YR</source>
        <translation>I/AN</translation>
    </message>
    <message>
        <source>I/YR: Nominal annual rate in percent</source>
        <translation>I/AN : taux annuel nominal en pour cent</translation>
    </message>
    <message>
        <source>I/YR, nominal annual rate in percent</source>
        <translation>I/AN, taux annuel nominal en pour cent</translation>
    </message>
    <message>
        <source>Solve &amp;I/YR</source>
        <translation>Résoudre &amp;I/AN</translation>
    </message>
    <message>
        <source>PV</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>PV: Present value</source>
        <translation>VA : valeur actualisée</translation>
    </message>
    <message>
        <source>PV, present value</source>
        <translation>VA, valeur actualisée</translation>
    </message>
    <message>
        <source>Solve &amp;PV</source>
        <translation>Résoudre V&amp;A</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>VERS</translation>
    </message>
    <message>
        <source>PMT: Payment</source>
        <translation>VERS : versement</translation>
    </message>
    <message>
        <source>PMT, payment</source>
        <translation>VERS, versement</translation>
    </message>
    <message>
        <source>Solve P&amp;MT</source>
        <translation>Résoudre VER&amp;S</translation>
    </message>
    <message>
        <source>FV</source>
        <translation>VF</translation>
    </message>
    <message>
        <source>FV: Future value</source>
        <translation>VF : valeur future</translation>
    </message>
    <message>
        <source>FV, future value</source>
        <translation>VF, valeur future</translation>
    </message>
    <message>
        <source>Solve F&amp;V</source>
        <translation>Résoudre V&amp;F</translation>
    </message>
    <message>
        <source>P/&amp;YR:</source>
        <translation>&amp;V/AN :</translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation>Versements par année</translation>
    </message>
    <message>
        <source>P/YR, payments a year</source>
        <translation>V/AN, versements par année</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>52</source>
        <translation>52</translation>
    </message>
    <message>
        <source>365</source>
        <translation>365</translation>
    </message>
    <message>
        <source>&amp;C/YR:</source>
        <translation>&amp;C/AN :</translation>
    </message>
    <message>
        <source>Compoundings a year</source>
        <translation>Capitalisations par année</translation>
    </message>
    <message>
        <source>C/YR, compoundings a year</source>
        <translation>C/AN, capitalisations par année</translation>
    </message>
    <message>
        <source>Payments at:</source>
        <translation>Versements au :</translation>
    </message>
    <message>
        <source>&amp;BEGIN</source>
        <translation>&amp;DÉBUT</translation>
    </message>
    <message>
        <source>Each payment at the beginning of its period</source>
        <translation>Chaque versement au début de sa période</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>FI&amp;N</translation>
    </message>
    <message>
        <source>Each payment at the end of its period</source>
        <translation>Chaque versement à la fin de sa période</translation>
    </message>
    <message>
        <source>&amp;Amortize</source>
        <translation>A&amp;mortir</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>Imp&amp;rimer</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tableau d’amortissement</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>CWizardInputPage</name>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>&amp;Interest:</source>
        <translation>&amp;Intérêt :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
</context>
<context>
    <name>CWizardResultPage</name>
    <message>
        <source>At an interest rate of</source>
        <translation>À un taux d’intérêt de</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
</context>
<context>
    <name>CWizardWelcomePage</name>
    <message>
        <source>Welcome to the Tallymere Wizard.

The Tallymere Wizard will guide you step-by-step through your financial calculations.



To begin, click &quot;Next&gt;&quot;</source>
        <translation>Bienvenue dans l’assistant Tallymere.

L’assistant Tallymere vous guide pas à pas dans vos calculs financiers.



Pour commencer, cliquez sur « Suivant&gt; »</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Entrez un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Entrez un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1 doit être de %2 à %3.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Help not available</source>
        <translation>Aide non disponible</translation>
    </message>
    <message>
        <source>The help pages of this program could not be found.</source>
        <translation>Les pages d’aide de ce programme sont introuvables.</translation>
    </message>
    <message>
        <source>Tallymere Help</source>
        <translation>Aide de Tallymere</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Accueil</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Returns that vary grow the typical balance less than their average does, so a plan that works at the average return runs short in many futures.</source>
        <translation>Des rendements qui varient font moins croître le solde typique que leur moyenne : un plan qui fonctionne au rendement moyen manque d’argent dans bien des scénarios.</translation>
    </message>
    <message>
        <source>The chance of success is the share of the drawn futures that never run out and end with the residual; the margin is its 95 % margin for the number of futures drawn.</source>
        <translation>La probabilité de réussite est la part des scénarios tirés qui ne s’épuisent jamais et finissent avec le résiduel; la marge est sa marge à 95 % pour le nombre de scénarios tirés.</translation>
    </message>
    <message>
        <source>The model draws each year&apos;s return on its own, lognormal, with the average return as its mean; it leaves out inflation that varies, taxes, fees, returns that follow one another and the length of a life.</source>
        <translation>Le modèle tire le rendement de chaque année seul, selon une loi lognormale de moyenne le rendement moyen; il laisse de côté l’inflation variable, les impôts, les frais, les rendements qui s’enchaînent et la durée de vie.</translation>
    </message>
    <message>
        <source>an extra must be a finite amount, not negative</source>
        <translation>un supplément doit être un montant fini, non négatif</translation>
    </message>
    <message>
        <source>an amount or rate must be finite, not negative</source>
        <translation>un montant ou un taux doit être fini, non négatif</translation>
    </message>
    <message>
        <source>accelerated payments need weekly or bi-weekly payments</source>
        <translation>les versements accélérés demandent des versements hebdomadaires ou aux deux semaines</translation>
    </message>
    <message>
        <source>accelerated payments cannot be combined with recast</source>
        <translation>les versements accélérés ne peuvent pas être combinés au recalcul du versement</translation>
    </message>
    <message>
        <source>1 entry falls outside this mortgage</source>
        <translation>1 entrée tombe hors de ce prêt hypothécaire</translation>
    </message>
    <message>
        <source>Type a payment number or a date.</source>
        <translation>Tapez un numéro de versement ou une date.</translation>
    </message>
    <message>
        <source>An amount must not be negative.</source>
        <translation>Un montant ne doit pas être négatif.</translation>
    </message>
    <message>
        <source>The regular extra must be an amount of 0 or more.</source>
        <translation>Le supplément régulier doit être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <source>The yearly extra must be an amount of 0 or more.</source>
        <translation>Le supplément annuel doit être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <source>A new rate must be from 0 to 100.</source>
        <translation>Un nouveau taux doit être de 0 à 100.</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Rate per payment: %1 %   Effective annual rate: %2 %</source>
        <translation>Taux par versement : %1 %   Taux annuel effectif : %2 %</translation>
    </message>
    <message>
        <source>Compounded twice a year</source>
        <translation>Capitalisation semestrielle</translation>
    </message>
    <message>
        <source>Compounded monthly</source>
        <translation>Capitalisation mensuelle</translation>
    </message>
    <message>
        <source>Compounded bi-weekly</source>
        <translation>Capitalisation aux deux semaines</translation>
    </message>
    <message>
        <source>Compounded weekly</source>
        <translation>Capitalisation hebdomadaire</translation>
    </message>
    <message>
        <source>(lenders&apos; semi-annual compounding: %1 %; see Preferences)</source>
        <translation>(capitalisation semestrielle des prêteurs : %1 %; voir Préférences)</translation>
    </message>
    <message>
        <source>Tallymere  -  Mortgage Calculations.</source>
        <translation>Tallymere  -  Calculs de prêt hypothécaire.</translation>
    </message>
    <message>
        <source>Tallymere  -  Loan Calculations.</source>
        <translation>Tallymere  -  Calculs de prêt.</translation>
    </message>
    <message>
        <source>Based on a mortgage of %1.</source>
        <translation>Pour un prêt hypothécaire de %1.</translation>
    </message>
    <message>
        <source>Based on a loan of %1.</source>
        <translation>Pour un prêt de %1.</translation>
    </message>
    <message>
        <source>At an interest rate of %1%, ammortized over %2 year(s).</source>
        <translation>À un taux d’intérêt de %1 %, amorti sur %2 an(s).</translation>
    </message>
    <message>
        <source>At an interest rate of %1%, over a term of %2 year(s).</source>
        <translation>À un taux d’intérêt de %1 %, sur une durée de %2 an(s).</translation>
    </message>
    <message>
        <source>With payments of %1, made weekly.</source>
        <translation>Avec des versements de %1, faits chaque semaine.</translation>
    </message>
    <message>
        <source>With payments of %1, made bi-weekly.</source>
        <translation>Avec des versements de %1, faits aux deux semaines.</translation>
    </message>
    <message>
        <source>With payments of %1, made monthly.</source>
        <translation>Avec des versements de %1, faits chaque mois.</translation>
    </message>
    <message>
        <source>With payments of %1, made Monthly.</source>
        <translation>Avec des versements de %1, faits chaque mois.</translation>
    </message>
    <message>
        <source>Total cost of the mortgage: %1</source>
        <translation>Coût total du prêt hypothécaire : %1</translation>
    </message>
    <message>
        <source>Total cost of the loan: %1</source>
        <translation>Coût total du prêt : %1</translation>
    </message>
    <message>
        <source>%1 entries fall outside this mortgage</source>
        <translation>%1 entrées tombent hors de ce prêt hypothécaire</translation>
    </message>
    <message>
        <source>Payment after the last change: %1</source>
        <translation>Versement après le dernier changement : %1</translation>
    </message>
    <message>
        <source>The payment rose to %1 at payment %2 to end within the term.</source>
        <translation>Le versement est passé à %1 au versement %2 pour finir dans la période d’amortissement.</translation>
    </message>
    <message>
        <source>The first payment must be on or before %1.</source>
        <translation>Le premier versement doit être au plus tard le %1.</translation>
    </message>
    <message>
        <source>Nothing to pay off.</source>
        <translation>Rien à rembourser.</translation>
    </message>
    <message>
        <source>%1 also solves these figures</source>
        <translation>%1 résout aussi ces données</translation>
    </message>
    <message>
        <source>%1 and %2 also solve these figures</source>
        <translation>%1 et %2 résolvent aussi ces données</translation>
    </message>
    <message>
        <source>Tallymere  -  Retirement Calculations.</source>
        <translation>Tallymere  -  Calculs de retraite.</translation>
    </message>
    <message>
        <source>An indexed annual retirement income of %1.</source>
        <translation>Un revenu de retraite annuel indexé de %1.</translation>
    </message>
    <message>
        <source>A non-indexed annual retirement income of %1.</source>
        <translation>Un revenu de retraite annuel non indexé de %1.</translation>
    </message>
    <message>
        <source>Based on an inflation rate of %1%.</source>
        <translation>Selon un taux d’inflation de %1 %.</translation>
    </message>
    <message>
        <source>Requiring an annual investment of %1.</source>
        <translation>Nécessitant un placement annuel de %1.</translation>
    </message>
    <message>
        <source>Invested at %1%, for %2 years.</source>
        <translation>Placé à %1 %, pendant %2 ans.</translation>
    </message>
    <message>
        <source>The current income</source>
        <translation>Le revenu actuel</translation>
    </message>
    <message>
        <source>The part of it needed</source>
        <translation>La part requise</translation>
    </message>
    <message>
        <source>What is saved today</source>
        <translation>L’épargne actuelle</translation>
    </message>
    <message>
        <source>The inflation</source>
        <translation>L’inflation</translation>
    </message>
    <message>
        <source>The yearly return</source>
        <translation>Le rendement annuel</translation>
    </message>
    <message>
        <source>The residual</source>
        <translation>Le résiduel</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>%1 could be %2 or %3. Type %4 or %5.</source>
        <translation>%1 pourrait être %2 ou %3. Tapez %4 ou %5.</translation>
    </message>
    <message>
        <source>%1 is not an amount. Type it as %2.</source>
        <translation>%1 n’est pas un montant. Tapez-le sous la forme %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être lancée.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Le fichier %1 n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 de %2</translation>
    </message>
</context>
<context>
    <name>QSettingsStore</name>
    <message>
        <source>another program held its lock &quot;%1&quot; too long</source>
        <translation>un autre programme a gardé son verrou « %1 » trop longtemps</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; could not be made</source>
        <translation>son verrou « %1 » n’a pas pu être créé</translation>
    </message>
    <message>
        <source>no private copy of it could be made</source>
        <translation>aucune copie privée n’a pu en être faite</translation>
    </message>
    <message>
        <source>its lock &quot;%1&quot; is not a regular file of yours</source>
        <translation>son verrou « %1 » n’est pas un de vos fichiers ordinaires</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>le fichier n’est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>RetirementReport</name>
    <message>
        <source>There is no printer named %1.</source>
        <translation>Il n’y a pas d’imprimante nommée %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Le fichier %1 n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être lancée.</translation>
    </message>
    <message>
        <source>There is no printer; the report is in %1.</source>
        <translation>Il n’y a pas d’imprimante; le rapport est dans %1.</translation>
    </message>
    <message>
        <source>                       RETIREMENT SAVINGS PROJECTION</source>
        <translation>                     PROJECTION DE L’ÉPARGNE-RETRAITE</translation>
    </message>
    <message>
        <source>Name:           %1</source>
        <translation>Nom :             %1</translation>
    </message>
    <message>
        <source>Current Age:    %1</source>
        <translation>Âge actuel :      %1</translation>
    </message>
    <message>
        <source>Inflation:      %1%</source>
        <translation>Inflation :       %1 %</translation>
    </message>
    <message>
        <source>Average Return: %1%</source>
        <translation>Rendement moyen : %1 %</translation>
    </message>
    <message>
        <source>Year   Age   Annual Contribution</source>
        <translation>Année  Âge   Cotisation annuelle</translation>
    </message>
    <message>
        <source>____   ___   ___________________</source>
        <translation>_____  ___   ___________________</translation>
    </message>
</context>
<context>
    <name>SavingsModel</name>
    <message>
        <source>Annual Investment Return</source>
        <translation>Rendement d’un placement annuel</translation>
    </message>
    <message>
        <source>Annual Investment:</source>
        <translation>Placement annuel :</translation>
    </message>
    <message>
        <source>Return:</source>
        <translation>Rendement :</translation>
    </message>
    <message>
        <source>Savings and Annual Payment</source>
        <translation>Épargne et versement annuel</translation>
    </message>
    <message>
        <source>Savings Goal:</source>
        <translation>Objectif d’épargne :</translation>
    </message>
    <message>
        <source>One Time Investment Return</source>
        <translation>Rendement d’un placement unique</translation>
    </message>
    <message>
        <source>Investment:</source>
        <translation>Placement :</translation>
    </message>
</context>
<context>
    <name>ShellServices</name>
    <message>
        <source>ErrorBox</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Windows Calculator Not Found</source>
        <translation>Calculatrice Windows introuvable</translation>
    </message>
    <message>
        <source>Calculator Not Found</source>
        <translation>Calculatrice introuvable</translation>
    </message>
    <message>
        <source>The links page &quot;fflinks.htm&quot; was not found in the program folder.</source>
        <translation>La page de liens « fflinks.htm » est introuvable dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <source>Aborting:Unable To Find Internet Browser On This System</source>
        <translation>Abandon : aucun navigateur Internet trouvé sur ce système</translation>
    </message>
</context>
<context>
    <name>TvmModel</name>
    <message>
        <source>P/YR must be a whole number from 1 to 365.</source>
        <translation>V/AN doit être un nombre entier de 1 à 365.</translation>
    </message>
    <message>
        <source>C/YR must be a whole number from 1 to 365.</source>
        <translation>C/AN doit être un nombre entier de 1 à 365.</translation>
    </message>
    <message>
        <source>N must be above 0.</source>
        <translation>N doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>I/YR must be at most 1,000.</source>
        <translation>I/AN doit être d’au plus 1 000.</translation>
    </message>
    <message>
        <source>Enter a number for N.</source>
        <translation>Entrez un nombre pour N.</translation>
    </message>
    <message>
        <source>Enter a number for I/YR.</source>
        <translation>Entrez un nombre pour I/AN.</translation>
    </message>
    <message>
        <source>Enter a number for PV.</source>
        <translation>Entrez un nombre pour VA.</translation>
    </message>
    <message>
        <source>Enter a number for PMT.</source>
        <translation>Entrez un nombre pour VERS.</translation>
    </message>
    <message>
        <source>Enter a number for FV.</source>
        <translation>Entrez un nombre pour VF.</translation>
    </message>
    <message>
        <source>No N gives these figures.</source>
        <translation>Aucun N ne donne ces chiffres.</translation>
    </message>
    <message>
        <source>No I/YR gives these figures.</source>
        <translation>Aucun I/AN ne donne ces chiffres.</translation>
    </message>
    <message>
        <source>No PV gives these figures.</source>
        <translation>Aucune VA ne donne ces chiffres.</translation>
    </message>
    <message>
        <source>No PMT gives these figures.</source>
        <translation>Aucun VERS ne donne ces chiffres.</translation>
    </message>
    <message>
        <source>No FV gives these figures.</source>
        <translation>Aucune VF ne donne ces chiffres.</translation>
    </message>
    <message>
        <source>No interest rate gives these figures.</source>
        <translation>Aucun taux d&apos;intérêt ne donne ces montants.</translation>
    </message>
    <message>
        <source>No number of payments gives these figures.</source>
        <translation>Aucun nombre de versements ne donne ces montants.</translation>
    </message>
    <message>
        <source>The payment does not cover more than a period&apos;s interest: no number of payments pays it off.</source>
        <translation>Le versement ne couvre pas plus que l&apos;intérêt d&apos;une période : aucun nombre de versements ne rembourse le solde.</translation>
    </message>
    <message>
        <source>The schedule lists at most 10,000 payments.</source>
        <translation>Le tableau d&apos;amortissement compte au plus 10 000 versements.</translation>
    </message>
    <message>
        <source>Solve a figure first.</source>
        <translation>Calculez d&apos;abord un montant.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tallymere: unknown option %1</source>
        <translation>tallymere : option inconnue %1</translation>
    </message>
    <message>
        <source>tallymere: -p and -pt need a document file</source>
        <translation>tallymere : -p et -pt demandent un fichier de document</translation>
    </message>
    <message>
        <source>tallymere: -pt needs a printer name</source>
        <translation>tallymere : -pt demande un nom d’imprimante</translation>
    </message>
    <message>
        <source>tallymere: one document at a time; %1 is one too many</source>
        <translation>tallymere : un document à la fois; %1 est de trop</translation>
    </message>
</context>
<context>
    <name>tallymere::CAboutDlg</name>
    <message>
        <source>Unavailable</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>tallymere::CChangePasswordDlg</name>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>The password could not be set: there is not enough memory to protect it.</source>
        <translation>Le mot de passe n’a pas pu être défini : la mémoire manque pour le protéger.</translation>
    </message>
</context>
<context>
    <name>tallymere::CCorvaleApp</name>
    <message>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; could not be opened, so Tallymere will close.</source>
        <translation>Le document « %1 » n’a pas pu être ouvert : Tallymere va se fermer.</translation>
    </message>
    <message>
        <source>The settings folder &quot;%1&quot; cannot be written, so this window will not save its figures to your settings.</source>
        <translation>Le dossier des paramètres « %1 » n’est pas accessible en écriture : cette fenêtre n’enregistrera pas ses chiffres dans vos paramètres.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so this window will not save its figures to your settings.</source>
        <translation>« %1 » n’est pas un fichier ordinaire : cette fenêtre n’enregistrera pas ses chiffres dans vos paramètres.</translation>
    </message>
    <message>
        <source>Another Tallymere is already using your settings, so this window will not save its figures to them.</source>
        <translation>Un autre Tallymere utilise déjà vos paramètres : cette fenêtre n’y enregistrera pas ses chiffres.</translation>
    </message>
    <message>
        <source>To keep what you do here, save it to a file with File &quot;Save As...&quot;.</source>
        <translation>Pour garder votre travail, enregistrez-le dans un fichier avec Fichier « Enregistrer sous... ».</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 - Tallymere</source>
        <translation>%1 - Tallymere</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to a file that does not exist, so this window will not save its figures to your settings.</source>
        <translation>« %1 » est un lien vers un fichier qui n’existe pas : cette fenêtre n’enregistrera pas ses chiffres dans vos paramètres.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link to a file of another user&apos;s, so this window will not save its figures to your settings.</source>
        <translation>« %1 » est un lien vers un fichier d’un autre utilisateur : cette fenêtre n’enregistrera pas ses chiffres dans vos paramètres.</translation>
    </message>
    <message>
        <source>If no other Tallymere is running, the lock &quot;%1&quot; was left by one that did not end (on another computer, say): remove that file and start Tallymere again. A lock left on another computer is taken over by itself once it is an hour old.</source>
        <translation>Si aucun autre Tallymere n’est ouvert, le verrou « %1 » a été laissé par un Tallymere qui ne s’est pas terminé (sur un autre ordinateur, par exemple) : supprimez ce fichier et relancez Tallymere. Un verrou laissé sur un autre ordinateur est repris de lui-même au bout d’une heure.</translation>
    </message>
    <message>
        <source>tallymere: your settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>tallymere : vos paramètres n’ont pas pu être enregistrés dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Your settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Vos paramètres n’ont pas pu être enregistrés dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>Tallymere keeps your figures and tries again at the next save and when it closes.</source>
        <translation>Tallymere garde vos chiffres et réessaiera au prochain enregistrement et à la fermeture.</translation>
    </message>
</context>
<context>
    <name>tallymere::CCorvaleView</name>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Para&amp;mètres</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d’outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Afficher la barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d’é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d’état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Afficher la barre d’état</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Show or hide the tools window</source>
        <translation>Afficher ou masquer la fenêtre des outils</translation>
    </message>
    <message>
        <source>Toggle Tools</source>
        <translation>Afficher les outils</translation>
    </message>
    <message>
        <source>&amp;Wizard</source>
        <translation>A&amp;ssistant</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>&amp;Mortgage</source>
        <translation>Prêt &amp;hypothécaire</translation>
    </message>
    <message>
        <source>Mortgage Calculations</source>
        <translation>Calculs de prêt hypothécaire</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation>&amp;Prêt</translation>
    </message>
    <message>
        <source>Loan Calculations</source>
        <translation>Calculs de prêt</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>&amp;Savings</source>
        <translation>&amp;Épargne</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Épargne</translation>
    </message>
    <message>
        <source>&amp;Bonds</source>
        <translation>&amp;Obligations</translation>
    </message>
    <message>
        <source>Bond Analysis</source>
        <translation>Analyse d’obligations</translation>
    </message>
    <message>
        <source>&amp;Retirement</source>
        <translation>&amp;Retraite</translation>
    </message>
    <message>
        <source>Retirement Planning</source>
        <translation>Planification de la retraite</translation>
    </message>
    <message>
        <source>Retirement</source>
        <translation>Retraite</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Set User Preference Information</source>
        <translation>Définir les préférences de l’utilisateur</translation>
    </message>
    <message>
        <source>Set Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;User Profile</source>
        <translation>Profil de l’&amp;utilisateur</translation>
    </message>
    <message>
        <source>Set User Profile</source>
        <translation>Définir le profil de l’utilisateur</translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation>Profil de l’utilisateur</translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation>&amp;Calculatrice</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>&amp;Future Value</source>
        <translation>&amp;Valeur future</translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation>Valeur future</translation>
    </message>
    <message>
        <source>Future Value of an &amp;Annuity</source>
        <translation>Valeur future d’une &amp;annuité</translation>
    </message>
    <message>
        <source>Future Value of an Annuity</source>
        <translation>Valeur future d’une annuité</translation>
    </message>
    <message>
        <source>&amp;Present Value</source>
        <translation>Valeur act&amp;ualisée</translation>
    </message>
    <message>
        <source>Present Value</source>
        <translation>Valeur actualisée</translation>
    </message>
    <message>
        <source>Present &amp;Value of an Annuity</source>
        <translation>Valeur actualisée d’une a&amp;nnuité</translation>
    </message>
    <message>
        <source>Present Value of an Annuity</source>
        <translation>Valeur actualisée d’une annuité</translation>
    </message>
    <message>
        <source>After Tax &amp;Yield</source>
        <translation>Rendement après &amp;impôt</translation>
    </message>
    <message>
        <source>After Tax Yield</source>
        <translation>Rendement après impôt</translation>
    </message>
    <message>
        <source>After &amp;Tax and Inflation Yield </source>
        <translation>Rendement après impôt et in&amp;flation </translation>
    </message>
    <message>
        <source>After Tax  and Inflation Yield</source>
        <translation>Rendement après impôt et inflation</translation>
    </message>
    <message>
        <source>After Tax and Inflation Yield</source>
        <translation>Rendement après impôt et inflation</translation>
    </message>
    <message>
        <source>&amp;Dividend Yield</source>
        <translation>Rendement en &amp;dividendes</translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation>Rendement en dividendes</translation>
    </message>
    <message>
        <source>&amp;Real Rate of Return</source>
        <translation>Taux de rendement &amp;réel</translation>
    </message>
    <message>
        <source>Real Rate of Return</source>
        <translation>Taux de rendement réel</translation>
    </message>
    <message>
        <source>Time Value &amp;Solver...</source>
        <translation>&amp;Solveur de valeur temporelle...</translation>
    </message>
    <message>
        <source>Solve for any one of N, I/YR, PV, PMT and FV</source>
        <translation>Résoudre pour N, I/AN, VA, VERS ou VF</translation>
    </message>
    <message>
        <source>Time Value Solver</source>
        <translation>Solveur de valeur temporelle</translation>
    </message>
    <message>
        <source>Cas&amp;h Flows...</source>
        <translation>Flu&amp;x de trésorerie...</translation>
    </message>
    <message>
        <source>NPV, IRR, MIRR and payback of uneven flows; XNPV and XIRR of dated flows</source>
        <translation>VAN, TRI, TRIM et délai de récupération de flux inégaux; VAN.PAIEMENTS et TRI.PAIEMENTS de flux datés</translation>
    </message>
    <message>
        <source>Cash Flows</source>
        <translation>Flux de trésorerie</translation>
    </message>
    <message>
        <source>&amp;Help Contents.</source>
        <translation>&amp;Sommaire de l’aide.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation>&amp;Glossaire</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossaire</translation>
    </message>
    <message>
        <source>&amp;About Tallymere...</source>
        <translation>&amp;À propos de Tallymere...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les renseignements sur le programme, sa version et ses droits d’auteur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>&amp;Dark Appearance</source>
        <translation>Apparence &amp;sombre</translation>
    </message>
    <message>
        <source>Show every window light on dark</source>
        <translation>Afficher chaque fenêtre en clair sur fond sombre</translation>
    </message>
    <message>
        <source>Dark Appearance</source>
        <translation>Apparence sombre</translation>
    </message>
    <message>
        <source>De&amp;bt Payoff...</source>
        <translation>Remboursement des de&amp;ttes...</translation>
    </message>
    <message>
        <source>Pay off several debts: snowball, avalanche or your own order, side by side</source>
        <translation>Rembourser plusieurs dettes : boule de neige, avalanche ou votre ordre, côte à côte</translation>
    </message>
    <message>
        <source>Debt Payoff</source>
        <translation>Remboursement des dettes</translation>
    </message>
    <message>
        <source>Sce&amp;narios...</source>
        <translation>S&amp;cénarios...</translation>
    </message>
    <message>
        <source>Compare variants of the document&apos;s mortgage side by side</source>
        <translation>Comparer côte à côte des variantes du prêt hypothécaire du document</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
</context>
<context>
    <name>tallymere::CGraphDlg</name>
    <message>
        <source>Principal Owed</source>
        <translation>Capital dû</translation>
    </message>
    <message>
        <source>Total Paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Mortgage Data</source>
        <translation>Données du prêt hypothécaire</translation>
    </message>
    <message>
        <source>Loan Data</source>
        <translation>Données du prêt</translation>
    </message>
</context>
<context>
    <name>tallymere::CLanguagePage</name>
    <message>
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>&amp;Number format:</source>
        <translation>Format des &amp;nombres :</translation>
    </message>
    <message>
        <source>A change applies at the next start of Tallymere.</source>
        <translation>Un changement s’applique au prochain démarrage de Tallymere.</translation>
    </message>
</context>
<context>
    <name>tallymere::CLoanAnalysisDlg</name>
    <message>
        <source>Principal:</source>
        <translation>Capital :</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement :</translation>
    </message>
    <message>
        <source>Rebate:</source>
        <translation>Remise :</translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation>Coût total :</translation>
    </message>
    <message>
        <source>Equivalent Loan:</source>
        <translation>Prêt équivalent :</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d’intérêt :</translation>
    </message>
</context>
<context>
    <name>tallymere::CMainFrame</name>
    <message>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <source>Ti&amp;p of the Day...</source>
        <translation>As&amp;tuce du jour...</translation>
    </message>
    <message>
        <source>Displays a Tip of the Day.</source>
        <translation>Affiche l’astuce du jour.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
</context>
<context>
    <name>tallymere::CMortgageDlg</name>
    <message>
        <source>Enter Loan Data</source>
        <translation>Données du prêt</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Enter Mortgage Data</source>
        <translation>Données du prêt hypothécaire</translation>
    </message>
    <message>
        <source>Amortization Period:</source>
        <translation>Période d’amortissement :</translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation>Prêt hypothécaire</translation>
    </message>
    <message>
        <source>First payment: %1</source>
        <translation>Premier versement : %1</translation>
    </message>
    <message>
        <source>E&amp;xtra Payments (on)...</source>
        <translation>Versements &amp;supplémentaires (actifs)...</translation>
    </message>
    <message>
        <source>E&amp;xtra Payments...</source>
        <translation>Versements &amp;supplémentaires...</translation>
    </message>
</context>
<context>
    <name>tallymere::CMyPropertyPage2</name>
    <message>
        <source>Current date</source>
        <translation>Date courante</translation>
    </message>
</context>
<context>
    <name>tallymere::CMyPropertySheet</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Date and Country</source>
        <translation>Date et pays</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>tallymere::CPasswordDlg</name>
    <message>
        <source>Invalid Password</source>
        <translation>Mot de passe invalide</translation>
    </message>
</context>
<context>
    <name>tallymere::CPrepaymentPlanDlg</name>
    <message>
        <source>Rate statement</source>
        <translation>Relevé des taux</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Yearly rate</source>
        <translation>Taux annuel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Extra Payments and Rate Changes - Loan</source>
        <translation>Versements supplémentaires et changements de taux - Prêt</translation>
    </message>
    <message>
        <source>Extra Payments and Rate Changes</source>
        <translation>Versements supplémentaires et changements de taux</translation>
    </message>
    <message>
        <source>Not in the plan: the mortgage has fewer payments.</source>
        <translation>Hors du plan : le prêt hypothécaire compte moins de versements.</translation>
    </message>
    <message>
        <source>Not in the plan: a year of this plan has fewer payments.</source>
        <translation>Hors du plan : une année de ce plan compte moins de versements.</translation>
    </message>
    <message>
        <source>Balance at the end of each year</source>
        <translation>Solde à la fin de chaque année</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Avec le plan</translation>
    </message>
    <message>
        <source>Without the plan</source>
        <translation>Sans le plan</translation>
    </message>
    <message>
        <source>Notes on the results</source>
        <translation>Notes sur les résultats</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
</context>
<context>
    <name>tallymere::CProfileSheet1</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Renseignements généraux</translation>
    </message>
    <message>
        <source>Financial Information</source>
        <translation>Renseignements financiers</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dettes</translation>
    </message>
</context>
<context>
    <name>tallymere::CRefinanceDlg</name>
    <message>
        <source>Maximum Interest Rate For Renegotiation:</source>
        <translation>Taux d’intérêt maximal pour renégocier :</translation>
    </message>
</context>
<context>
    <name>tallymere::CRetirementDlg</name>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Annual Contribution</source>
        <translation>Cotisation annuelle</translation>
    </message>
    <message>
        <source>Total Contribution</source>
        <translation>Cotisation totale</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valeur totale</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Year-by-year projection</source>
        <translation>Projection année par année</translation>
    </message>
</context>
<context>
    <name>tallymere::CSavingsDlg</name>
    <message>
        <source>Investment</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Total Investment</source>
        <translation>Placement total</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valeur totale</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>tallymere::CSetDateDlg</name>
    <message>
        <source>Date of the first payment</source>
        <translation>Date du premier versement</translation>
    </message>
</context>
<context>
    <name>tallymere::CSpinButton</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>tallymere::CTipDlg</name>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Le fichier des astuces n’existe pas dans le dossier prévu</translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation>Tallymere</translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation>Problème de lecture du fichier des astuces</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Le saviez-vous...</translation>
    </message>
</context>
<context>
    <name>tallymere::CTvmDlg</name>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Solved: type over it to make it a given figure.</source>
        <translation>Résolu : tapez par-dessus pour en faire une donnée.</translation>
    </message>
</context>
<context>
    <name>tallymere::CVCF1</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Export to Spreadsheet...</source>
        <translation>Exporter vers un tableur...</translation>
    </message>
</context>
<context>
    <name>tallymere::CVtChart</name>
    <message>
        <source>C%1</source>
        <translation>C%1</translation>
    </message>
    <message>
        <source>%1, year %2: %3</source>
        <translation>%1, année %2 : %3</translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardFrequencyPage</name>
    <message>
        <source>How often will you be making payments?</source>
        <translation>À quelle fréquence ferez-vous vos versements?</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Hebdomadaire</translation>
    </message>
    <message>
        <source>B&amp;i-Weekly</source>
        <translation>Au&amp;x deux semaines</translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation>&amp;Mensuel</translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardInputPageBase</name>
    <message>
        <source>Enter amounts for Principal, Interest and the Amortization Period of the mortgage.</source>
        <translation>Entrez le capital, le taux d’intérêt et la période d’amortissement du prêt hypothécaire.</translation>
    </message>
    <message>
        <source>Enter amounts for Payment, Interest and the Amortization Period of the mortgage.</source>
        <translation>Entrez le versement, le taux d’intérêt et la période d’amortissement du prêt hypothécaire.</translation>
    </message>
    <message>
        <source>&amp;Amortization Period:</source>
        <translation>Période d’&amp;amortissement :</translation>
    </message>
    <message>
        <source>Enter amounts for Principal, Interest and the Term of the Loan.</source>
        <translation>Entrez le capital, le taux d’intérêt et la durée du prêt.</translation>
    </message>
    <message>
        <source>Enter amounts for Payment, Interest and the Term of the Loan.</source>
        <translation>Entrez le versement, le taux d’intérêt et la durée du prêt.</translation>
    </message>
    <message>
        <source>&amp;Term:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>&amp;Principal:</source>
        <translation>&amp;Capital :</translation>
    </message>
    <message>
        <source>Pa&amp;yment:</source>
        <translation>&amp;Versement :</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Entrez un nombre entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Entrez un nombre entier.</translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardPage</name>
    <message>
        <source>Tallymere Wizard</source>
        <translation>Assistant Tallymere</translation>
    </message>
    <message>
        <source>Wizard picture</source>
        <translation>Image de l’assistant</translation>
    </message>
    <message>
        <source>&lt;&amp;Back</source>
        <translation>&lt;Précéd&amp;ent</translation>
    </message>
    <message>
        <source>&amp;Next&gt;</source>
        <translation>&amp;Suivant&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardResultPageBase</name>
    <message>
        <source>Your mortgage payment...</source>
        <translation>Votre versement hypothécaire...</translation>
    </message>
    <message>
        <source>Your mortgage principal...</source>
        <translation>Le capital de votre prêt hypothécaire...</translation>
    </message>
    <message>
        <source>Your loan payment...</source>
        <translation>Votre versement de prêt...</translation>
    </message>
    <message>
        <source>Your loan principal...</source>
        <translation>Le capital de votre prêt...</translation>
    </message>
    <message>
        <source>For a mortgage of $</source>
        <translation>Pour un prêt hypothécaire de $</translation>
    </message>
    <message>
        <source>For a loan of $</source>
        <translation>Pour un prêt de $</translation>
    </message>
    <message>
        <source>For a payment of $</source>
        <translation>Pour un versement de $</translation>
    </message>
    <message>
        <source>Amortized over</source>
        <translation>Amorti sur</translation>
    </message>
    <message>
        <source>Paid back over</source>
        <translation>Remboursé sur</translation>
    </message>
    <message>
        <source>Payment: $</source>
        <translation>Versement : $</translation>
    </message>
    <message>
        <source>Principal: $</source>
        <translation>Capital : $</translation>
    </message>
    <message>
        <source>&amp;Mortgage</source>
        <translation>Prêt &amp;hypothécaire</translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation>&amp;Prêt</translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardSolveForPage</name>
    <message>
        <source>What would you like to calculate?</source>
        <translation>Que voulez-vous calculer?</translation>
    </message>
    <message>
        <source>&amp;Payment Calculations</source>
        <translation>Calcul du &amp;versement</translation>
    </message>
    <message>
        <source>P&amp;rincipal Calculations</source>
        <translation>Calcul du &amp;capital</translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardTaskPage</name>
    <message>
        <source>What would you like to do?</source>
        <translation>Que voulez-vous faire?</translation>
    </message>
    <message>
        <source>&amp;Mortgage calculations.</source>
        <translation>Calculs de prêt &amp;hypothécaire.</translation>
    </message>
    <message>
        <source>&amp;Loan Calculations.</source>
        <translation>Ca&amp;lculs de prêt.</translation>
    </message>
    <message>
        <source>B&amp;ond Calculations.</source>
        <translation>Calculs d’&amp;obligations.</translation>
    </message>
    <message>
        <source>&amp;Retirement Planning.</source>
        <translation>Planification de la &amp;retraite.</translation>
    </message>
    <message>
        <source>&amp;Savings Calculations.</source>
        <translation>Calculs d’&amp;épargne.</translation>
    </message>
</context>
<context>
    <name>tallymere::FileHelper</name>
    <message>
        <source>SumwrightFiles(*.tmd)</source>
        <translation>Fichiers Tallymere (*.tmd)</translation>
    </message>
    <message>
        <source>Mortgage Files (*.mtg)</source>
        <translation>Fichiers de prêt hypothécaire (*.mtg)</translation>
    </message>
    <message>
        <source>Loan Files (*.lon)</source>
        <translation>Fichiers de prêt (*.lon)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Retirement Files (*.ret)</source>
        <translation>Fichiers de plan de retraite (*.ret)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Le fichier %1 n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Le fichier %1 n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Spreadsheet Files (*.xlsx)</source>
        <translation>Classeurs (*.xlsx)</translation>
    </message>
</context>
</TS>
