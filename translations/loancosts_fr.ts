<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CLoanCostsDlg</name>
    <message>
        <source>Loan Costs</source>
        <translation>Coûts du prêt</translation>
    </message>
    <message>
        <source>Charges and costs</source>
        <translation>Frais et coûts</translation>
    </message>
    <message>
        <source>P&amp;oints (%):</source>
        <translation>P&amp;oints (%) :</translation>
    </message>
    <message>
        <source>Fee &amp;1:</source>
        <translation>Frais &amp;1 :</translation>
    </message>
    <message>
        <source>Financed</source>
        <translation>Financés</translation>
    </message>
    <message>
        <source>Fee &amp;2:</source>
        <translation>Frais &amp;2 :</translation>
    </message>
    <message>
        <source>Fee &amp;3:</source>
        <translation>Frais &amp;3 :</translation>
    </message>
    <message>
        <source>O&amp;dd days:</source>
        <translation>Jours &amp;intercalaires :</translation>
    </message>
    <message>
        <source>Property ta&amp;x (a year):</source>
        <translation>Impôt fonci&amp;er (par année) :</translation>
    </message>
    <message>
        <source>Home &amp;insurance (a year):</source>
        <translation>Assurance &amp;habitation (par année) :</translation>
    </message>
    <message>
        <source>Home &amp;value:</source>
        <translation>&amp;Valeur de la propriété :</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance (% a year):</source>
        <translation>Ass&amp;urance prêt hypothécaire (% par année) :</translation>
    </message>
    <message>
        <source>Use the p&amp;lan&apos;s schedule</source>
        <translation>Utiliser l’amortissement du p&amp;lan</translation>
    </message>
    <message>
        <source>Disclosure</source>
        <translation>Divulgation</translation>
    </message>
    <message>
        <source>Amount Financed:</source>
        <translation>Montant financé :</translation>
    </message>
    <message>
        <source>Finance Charge:</source>
        <translation>Frais de financement :</translation>
    </message>
    <message>
        <source>Total of Payments:</source>
        <translation>Total des versements :</translation>
    </message>
    <message>
        <source>Annual Percentage Rate:</source>
        <translation>Taux annuel effectif global :</translation>
    </message>
    <message>
        <source>Effective rate of the total cost:</source>
        <translation>Taux effectif du coût total :</translation>
    </message>
    <message>
        <source>Prepaid finance charges:</source>
        <translation>Frais de financement payés d’avance :</translation>
    </message>
    <message>
        <source>Financed charges:</source>
        <translation>Frais financés :</translation>
    </message>
    <message>
        <source>Cost of a payment</source>
        <translation>Coût d’un versement</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Versement :</translation>
    </message>
    <message>
        <source>Property tax:</source>
        <translation>Impôt foncier :</translation>
    </message>
    <message>
        <source>Home insurance:</source>
        <translation>Assurance habitation :</translation>
    </message>
    <message>
        <source>Mortgage insurance:</source>
        <translation>Assurance prêt hypothécaire :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>&amp;Calendar year</source>
        <translation>Année &amp;civile</translation>
    </message>
    <message>
        <source>Loan &amp;year</source>
        <translation>Année du &amp;prêt</translation>
    </message>
    <message>
        <source>Interest by year</source>
        <translation>Intérêts par année</translation>
    </message>
    <message>
        <source>&amp;Range from payment:</source>
        <translation>Pério&amp;de, du versement :</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;au :</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Intérêts :</translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation>Capital :</translation>
    </message>
    <message>
        <source>Balance after:</source>
        <translation>Solde après :</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imprime&amp;r</translation>
    </message>
    <message>
        <source>C&amp;SV...</source>
        <translation>C&amp;SV...</translation>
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
    <name>LoanCostModel</name>
    <message>
        <source>The points must be 0 to 100 percent of the principal.</source>
        <translation>Les points doivent être de 0 à 100 pour cent du capital.</translation>
    </message>
    <message>
        <source>A fee must be an amount of 0 or more.</source>
        <translation>Des frais doivent être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <source>The odd days must be 0 or more and fewer than the days of a period: 30 for monthly, 14 for bi-weekly and 7 for weekly payments.</source>
        <translation>Les jours intercalaires doivent être 0 ou plus et moins que les jours d’une période : 30 pour des versements mensuels, 14 aux deux semaines et 7 hebdomadaires.</translation>
    </message>
    <message>
        <source>The tax, the insurance and the home&apos;s value must be amounts of 0 or more.</source>
        <translation>L’impôt, l’assurance et la valeur de la propriété doivent être des montants de 0 ou plus.</translation>
    </message>
    <message>
        <source>The mortgage insurance must be 0 to 100 percent.</source>
        <translation>L’assurance prêt hypothécaire doit être de 0 à 100 pour cent.</translation>
    </message>
</context>
<context>
    <name>tallymere::CLoanCostsDlg</name>
    <message>
        <source>Fee 1 financed</source>
        <translation>Frais 1 financés</translation>
    </message>
    <message>
        <source>Fee 2 financed</source>
        <translation>Frais 2 financés</translation>
    </message>
    <message>
        <source>Fee 3 financed</source>
        <translation>Frais 3 financés</translation>
    </message>
    <message>
        <source>Truth in Lending disclosure</source>
        <translation>Divulgation du coût du crédit</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Versements</translation>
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
        <source>Loan Costs - Loan</source>
        <translation>Coûts du prêt - Prêt</translation>
    </message>
    <message>
        <source>Loan Costs - Mortgage</source>
        <translation>Coûts du prêt - Prêt hypothécaire</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance premium (%):</source>
        <translation>Prime d’ass&amp;urance prêt hypothécaire (%) :</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance (% a year):</source>
        <translation>Ass&amp;urance prêt hypothécaire (% par année) :</translation>
    </message>
    <message>
        <source>There is no plan for this loan: Extra Payments... on the mortgage form makes one.</source>
        <translation>Ce prêt n’a pas de plan : Versements supplémentaires... dans le formulaire du prêt hypothécaire en crée un.</translation>
    </message>
    <message>
        <source>Mortgage insurance ends with payment %1 (%2), the last that carries it.</source>
        <translation>L’assurance prêt hypothécaire prend fin au versement %1 (%2), le dernier qui la porte.</translation>
    </message>
    <message>
        <source>The mortgage insurance premium is financed with the principal.</source>
        <translation>La prime d’assurance prêt hypothécaire est financée avec le capital.</translation>
    </message>
    <message>
        <source>Payments 1 to %1.</source>
        <translation>Versements 1 à %1.</translation>
    </message>
    <message>
        <source>Loan year</source>
        <translation>Année du prêt</translation>
    </message>
    <message>
        <source>Calendar year</source>
        <translation>Année civile</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hebdomadaires</translation>
    </message>
    <message>
        <source>bi-weekly</source>
        <translation>aux deux semaines</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensuels</translation>
    </message>
    <message>
        <source>%1 at %2 % over %3 years, %4 payments</source>
        <translation>%1 à %2 % sur %3 ans, versements %4</translation>
    </message>
    <message>
        <source>On the schedule of the plan of Extra Payments and Rate Changes</source>
        <translation>Selon l’amortissement du plan de versements supplémentaires et de changements de taux</translation>
    </message>
    <message>
        <source>Points: %1 %</source>
        <translation>Points : %1 %</translation>
    </message>
    <message>
        <source>Fee %1: %2, financed</source>
        <translation>Frais %1 : %2, financés</translation>
    </message>
    <message>
        <source>Fee %1: %2, paid at closing</source>
        <translation>Frais %1 : %2, payés à la signature</translation>
    </message>
    <message>
        <source>Odd days: %1</source>
        <translation>Jours intercalaires : %1</translation>
    </message>
    <message>
        <source>Prepaid finance charges: %1</source>
        <translation>Frais de financement payés d’avance : %1</translation>
    </message>
    <message>
        <source>Financed charges: %1</source>
        <translation>Frais financés : %1</translation>
    </message>
    <message>
        <source>Amount Financed: %1</source>
        <translation>Montant financé : %1</translation>
    </message>
    <message>
        <source>Finance Charge: %1</source>
        <translation>Frais de financement : %1</translation>
    </message>
    <message>
        <source>Total of Payments: %1</source>
        <translation>Total des versements : %1</translation>
    </message>
    <message>
        <source>Annual Percentage Rate: %1</source>
        <translation>Taux annuel effectif global : %1</translation>
    </message>
    <message>
        <source>Effective rate of the total cost: %1</source>
        <translation>Taux effectif du coût total : %1</translation>
    </message>
    <message>
        <source>Cost of a payment: payment %1, property tax %2, home insurance %3, mortgage insurance %4, total %5</source>
        <translation>Coût d’un versement : versement %1, impôt foncier %2, assurance habitation %3, assurance prêt hypothécaire %4, total %5</translation>
    </message>
    <message>
        <source>Payments %1 to %2: interest %3, principal %4, balance after %5</source>
        <translation>Versements %1 à %2 : intérêts %3, capital %4, solde après %5</translation>
    </message>
</context>
</TS>
