<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CDebtPayoffDlg</name>
    <message>
        <source>Debt Payoff</source>
        <translation>Remboursement des dettes</translation>
    </message>
    <message>
        <source>&amp;Debts: name, balance, yearly rate in percent and minimum monthly payment</source>
        <translation>&amp;Dettes : nom, solde, taux d&apos;intérêt annuel en pour cent et versement mensuel minimum</translation>
    </message>
    <message>
        <source>Debts</source>
        <translation>Dettes</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add a debt after the others</source>
        <translation>Ajouter une dette après les autres</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Retir&amp;er</translation>
    </message>
    <message>
        <source>Remove the selected debt</source>
        <translation>Retirer la dette choisie</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move the selected debt up in your own order</source>
        <translation>Monter la dette choisie dans votre ordre</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Move the selected debt down in your own order</source>
        <translation>Descendre la dette choisie dans votre ordre</translation>
    </message>
    <message>
        <source>Monthly &amp;budget:</source>
        <translation>&amp;Budget mensuel :</translation>
    </message>
    <message>
        <source>Monthly budget</source>
        <translation>Budget mensuel</translation>
    </message>
    <message>
        <source>F&amp;irst month:</source>
        <translation>Prem&amp;ier mois :</translation>
    </message>
    <message>
        <source>First month</source>
        <translation>Premier mois</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode :</translation>
    </message>
    <message>
        <source>&amp;Snowball</source>
        <translation>Boule de nei&amp;ge</translation>
    </message>
    <message>
        <source>The smallest balance first, for the quickest wins</source>
        <translation>Le plus petit solde d&apos;abord, pour les victoires les plus rapides</translation>
    </message>
    <message>
        <source>A&amp;valanche</source>
        <translation>A&amp;valanche</translation>
    </message>
    <message>
        <source>The dearest rate first, for the least interest</source>
        <translation>Le taux le plus élevé d&apos;abord, pour le moins d&apos;intérêts</translation>
    </message>
    <message>
        <source>&amp;Own order</source>
        <translation>&amp;Ordre personnel</translation>
    </message>
    <message>
        <source>The debts in the order of the list</source>
        <translation>Les dettes dans l&apos;ordre de la liste</translation>
    </message>
    <message>
        <source>&amp;Comparison of the methods:</source>
        <translation>&amp;Comparaison des méthodes :</translation>
    </message>
    <message>
        <source>Comparison of the methods</source>
        <translation>Comparaison des méthodes</translation>
    </message>
    <message>
        <source>Sc&amp;hedule of the method chosen:</source>
        <translation>&amp;Échéancier de la méthode choisie :</translation>
    </message>
    <message>
        <source>Month-by-month schedule</source>
        <translation>Échéancier mois par mois</translation>
    </message>
    <message>
        <source>Total balance by month</source>
        <translation>Solde total par mois</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>Imp&amp;rimer</translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Snowball</source>
        <translation>Boule de neige</translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation>Avalanche</translation>
    </message>
    <message>
        <source>Own order</source>
        <translation>Ordre personnel</translation>
    </message>
    <message>
        <source>Minimums only</source>
        <translation>Minimums seulement</translation>
    </message>
</context>
<context>
    <name>DebtModel</name>
    <message>
        <source>List at least one debt.</source>
        <translation>Inscrivez au moins une dette.</translation>
    </message>
    <message>
        <source>At most 20 debts can be listed.</source>
        <translation>On peut inscrire au plus 20 dettes.</translation>
    </message>
    <message>
        <source>Every debt needs a name.</source>
        <translation>Chaque dette doit avoir un nom.</translation>
    </message>
    <message>
        <source>The balance of the %1 must be above 0.</source>
        <translation>Le solde de « %1 » doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The balance of the %1 must be at most 100,000,000.00.</source>
        <translation>Le solde de « %1 » doit être d&apos;au plus 100 000 000,00.</translation>
    </message>
    <message>
        <source>The rate of the %1 cannot be negative.</source>
        <translation>Le taux de « %1 » ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The rate of the %1 must be at most 1,000 %.</source>
        <translation>Le taux de « %1 » doit être d&apos;au plus 1 000 %.</translation>
    </message>
    <message>
        <source>The minimum of the %1 cannot be negative.</source>
        <translation>Le versement minimum de « %1 » ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The minimum of the %1 must be at most 100,000,000.00.</source>
        <translation>Le versement minimum de « %1 » doit être d&apos;au plus 100 000 000,00.</translation>
    </message>
    <message>
        <source>The budget cannot be negative.</source>
        <translation>Le budget ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The budget must be at most 2,000,000,000.00.</source>
        <translation>Le budget doit être d&apos;au plus 2 000 000 000,00.</translation>
    </message>
    <message>
        <source>The budget must cover the minimum payments: at least %1.</source>
        <translation>Le budget doit couvrir les versements minimums : au moins %1.</translation>
    </message>
    <message>
        <source>At its minimum, the %1 is never paid off.</source>
        <translation>Au versement minimum, « %1 » n&apos;est jamais remboursé.</translation>
    </message>
    <message>
        <source>The balance of the %1 is not an amount.</source>
        <translation>Le solde de « %1 » n&apos;est pas un montant.</translation>
    </message>
    <message>
        <source>The rate of the %1 is not a number.</source>
        <translation>Le taux de « %1 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The minimum of the %1 is not an amount.</source>
        <translation>Le versement minimum de « %1 » n&apos;est pas un montant.</translation>
    </message>
    <message>
        <source>The budget is not an amount.</source>
        <translation>Le budget n&apos;est pas un montant.</translation>
    </message>
    <message>
        <source>Debt %1</source>
        <translation>Dette %1</translation>
    </message>
</context>
<context>
    <name>tallymere::CDebtChart</name>
    <message>
        <source>Total Balance by Month</source>
        <translation>Solde total par mois</translation>
    </message>
    <message>
        <source>Snowball</source>
        <translation>Boule de neige</translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation>Avalanche</translation>
    </message>
    <message>
        <source>Own order</source>
        <translation>Ordre personnel</translation>
    </message>
    <message>
        <source>Minimums only</source>
        <translation>Minimums seulement</translation>
    </message>
</context>
<context>
    <name>tallymere::CDebtPayoffDlg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Minimum payment</source>
        <translation>Versement minimum</translation>
    </message>
    <message>
        <source>Debt-free</source>
        <translation>Sans dette</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total versé</translation>
    </message>
    <message>
        <source>Interest saved against minimums only</source>
        <translation>Intérêts épargnés par rapport aux minimums seulement</translation>
    </message>
    <message>
        <source>Months saved against minimums only</source>
        <translation>Mois épargnés par rapport aux minimums seulement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Not within 1,200 months</source>
        <translation>Pas en moins de 1 200 mois</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Total balance</source>
        <translation>Solde total</translation>
    </message>
    <message>
        <source>Tallymere  -  Debt Payoff.</source>
        <translation>Tallymere  -  Remboursement des dettes.</translation>
    </message>
    <message>
        <source>%1: balance %2, rate %3 %, minimum %4</source>
        <translation>%1 : solde %2, taux %3 %, minimum %4</translation>
    </message>
    <message>
        <source>Monthly budget: %1. First month: %2. Method chosen: %3.</source>
        <translation>Budget mensuel : %1. Premier mois : %2. Méthode choisie : %3.</translation>
    </message>
    <message>
        <source>debt-free in %1 (%2 months)</source>
        <translation>sans dette en %1 (%2 mois)</translation>
    </message>
    <message>
        <source>not debt-free within 1,200 months</source>
        <translation>pas sans dette en moins de 1 200 mois</translation>
    </message>
    <message>
        <source>%1: %2, interest %3, total paid %4</source>
        <translation>%1 : %2, intérêts %3, total versé %4</translation>
    </message>
    <message>
        <source>; saves %1 of interest and %2 months against minimums only</source>
        <translation>; épargne %1 d&apos;intérêts et %2 mois par rapport aux minimums seulement</translation>
    </message>
    <message numerus="yes">
        <source>At their minimums, %n more debts are never paid off.</source>
        <translation>
            <numerusform>Au versement minimum, %n autre dette n&apos;est jamais remboursée.</numerusform>
            <numerusform>Aux versements minimums, %n autres dettes ne sont jamais remboursées.</numerusform>
        </translation>
    </message>
</context>
</TS>
