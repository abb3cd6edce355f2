<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CLoanCostsDlg</name>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="6"/>
        <source>Loan Costs</source>
        <translation>Coût du prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="14"/>
        <source>Charges and costs</source>
        <translation>Frais et coûts</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="20"/>
        <source>P&amp;oints (%):</source>
        <translation>P&amp;oints (%) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="43"/>
        <source>Fee &amp;1:</source>
        <translation>Frais &amp;1 :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="66"/>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="96"/>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="126"/>
        <source>Financed</source>
        <translation>Financés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="73"/>
        <source>Fee &amp;2:</source>
        <translation>Frais &amp;2 :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="103"/>
        <source>Fee &amp;3:</source>
        <translation>Frais &amp;3 :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="133"/>
        <source>O&amp;dd days:</source>
        <translation>Jours &amp;impairs :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="156"/>
        <source>Property ta&amp;x (a year):</source>
        <translation>Impôt fonci&amp;er (par année) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="179"/>
        <source>Home &amp;insurance (a year):</source>
        <translation>Assurance &amp;habitation (par année) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="202"/>
        <source>Home &amp;value:</source>
        <translation>&amp;Valeur de la propriété :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="225"/>
        <source>&amp;Mortgage insurance (% a year):</source>
        <translation>Ass&amp;urance prêt hypothécaire (% par année) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="248"/>
        <source>Use the p&amp;lan&apos;s schedule</source>
        <translation>Utiliser l&apos;amortissement du p&amp;lan</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="260"/>
        <source>Disclosure</source>
        <translation>Divulgation</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="266"/>
        <source>Amount Financed:</source>
        <translation>Montant financé :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="289"/>
        <source>Finance Charge:</source>
        <translation>Frais de financement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="312"/>
        <source>Total of Payments:</source>
        <translation>Total des versements :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="335"/>
        <source>Annual Percentage Rate:</source>
        <translation>Taux annuel effectif global :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="363"/>
        <source>Effective rate of the total cost:</source>
        <translation>Taux effectif du coût total :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="386"/>
        <source>Prepaid finance charges:</source>
        <translation>Frais de financement payés d&apos;avance :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="409"/>
        <source>Financed charges:</source>
        <translation>Frais financés :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="449"/>
        <source>Cost of a payment</source>
        <translation>Coût d&apos;un versement</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="455"/>
        <source>Payment:</source>
        <translation>Versement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="478"/>
        <source>Property tax:</source>
        <translation>Impôt foncier :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="501"/>
        <source>Home insurance:</source>
        <translation>Assurance habitation :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="524"/>
        <source>Mortgage insurance:</source>
        <translation>Assurance prêt hypothécaire :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="547"/>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="587"/>
        <source>&amp;Calendar year</source>
        <translation>Année &amp;civile</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="594"/>
        <source>Loan &amp;year</source>
        <translation>Année du &amp;prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="628"/>
        <source>Interest by year</source>
        <translation>Intérêts par année</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="637"/>
        <source>&amp;Range from payment:</source>
        <translation>Pério&amp;de, du versement :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="660"/>
        <source>&amp;to:</source>
        <translation>&amp;au :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="683"/>
        <source>Interest:</source>
        <translation>Intérêts :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="706"/>
        <source>Principal:</source>
        <translation>Capital :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="729"/>
        <source>Balance after:</source>
        <translation>Solde après :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="799"/>
        <source>&amp;Print</source>
        <translation>Imprime&amp;r</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="809"/>
        <source>C&amp;SV...</source>
        <translation>C&amp;SV...</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="819"/>
        <source>&amp;Finished</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.ui" line="829"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LoanCostModel</name>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="24"/>
        <source>The points must be 0 to 100 percent of the principal.</source>
        <translation>Les points doivent être de 0 à 100 pour cent du capital.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="25"/>
        <source>A fee must be an amount of 0 or more.</source>
        <translation>Des frais doivent être un montant de 0 ou plus.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="26"/>
        <source>The odd days must be 0 or more and fewer than the days of a period: 30 for monthly, 14 for bi-weekly and 7 for weekly payments.</source>
        <translation>Les jours impairs doivent être 0 ou plus et moins que les jours d&apos;une période : 30 pour des versements mensuels, 14 aux deux semaines et 7 hebdomadaires.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="29"/>
        <source>The tax, the insurance and the home&apos;s value must be amounts of 0 or more.</source>
        <translation>L&apos;impôt, l&apos;assurance et la valeur de la propriété doivent être des montants de 0 ou plus.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="31"/>
        <source>The mortgage insurance must be 0 to 100 percent.</source>
        <translation>L&apos;assurance prêt hypothécaire doit être de 0 à 100 pour cent.</translation>
    </message>
</context>
<context>
    <name>tallymere::CLoanCostsDlg</name>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="76"/>
        <source>Fee 1 financed</source>
        <translation>Frais 1 financés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="77"/>
        <source>Fee 2 financed</source>
        <translation>Frais 2 financés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="78"/>
        <source>Fee 3 financed</source>
        <translation>Frais 3 financés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="79"/>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="281"/>
        <source>Truth in Lending disclosure</source>
        <translation>Divulgation du coût du crédit</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="83"/>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="84"/>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="85"/>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="86"/>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="90"/>
        <source>Loan Costs - Loan</source>
        <translation>Coût du prêt - Prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="90"/>
        <source>Loan Costs - Mortgage</source>
        <translation>Coût du prêt - Prêt hypothécaire</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="166"/>
        <source>&amp;Mortgage insurance premium (%):</source>
        <translation>Prime d&apos;ass&amp;urance prêt hypothécaire (%) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="167"/>
        <source>&amp;Mortgage insurance (% a year):</source>
        <translation>Ass&amp;urance prêt hypothécaire (% par année) :</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="174"/>
        <source>There is no plan for this loan: Extra Payments... on the mortgage form makes one.</source>
        <translation>Ce prêt n&apos;a pas de plan : Versements supplémentaires... dans le formulaire du prêt hypothécaire en crée un.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="195"/>
        <source>Mortgage insurance ends with payment %1 (%2), the last that carries it.</source>
        <translation>L&apos;assurance prêt hypothécaire prend fin au versement %1 (%2), le dernier qui la porte.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="199"/>
        <source>The mortgage insurance premium is financed with the principal.</source>
        <translation>La prime d&apos;assurance prêt hypothécaire est financée avec le capital.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="204"/>
        <source>Payments 1 to %1.</source>
        <translation>Versements 1 à %1.</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="217"/>
        <source>Loan year</source>
        <translation>Année du prêt</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="217"/>
        <source>Calendar year</source>
        <translation>Année civile</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="232"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="255"/>
        <source>weekly</source>
        <translation>hebdomadaires</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="256"/>
        <source>bi-weekly</source>
        <translation>aux deux semaines</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="257"/>
        <source>monthly</source>
        <translation>mensuels</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="259"/>
        <source>%1 at %2 % over %3 years, %4 payments</source>
        <translation>%1 à %2 % sur %3 ans, versements %4</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="265"/>
        <source>On the schedule of the plan of Extra Payments and Rate Changes</source>
        <translation>Selon l&apos;amortissement du plan de versements supplémentaires et de changements de taux</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="266"/>
        <source>Points: %1 %</source>
        <translation>Points : %1 %</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="270"/>
        <source>Fee %1: %2, financed</source>
        <translation>Frais %1 : %2, financés</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="270"/>
        <source>Fee %1: %2, paid at closing</source>
        <translation>Frais %1 : %2, payés à la signature</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="274"/>
        <source>Odd days: %1</source>
        <translation>Jours impairs : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="279"/>
        <source>Prepaid finance charges: %1</source>
        <translation>Frais de financement payés d&apos;avance : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="280"/>
        <source>Financed charges: %1</source>
        <translation>Frais financés : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="282"/>
        <source>Amount Financed: %1</source>
        <translation>Montant financé : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="283"/>
        <source>Finance Charge: %1</source>
        <translation>Frais de financement : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="284"/>
        <source>Total of Payments: %1</source>
        <translation>Total des versements : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="285"/>
        <source>Annual Percentage Rate: %1</source>
        <translation>Taux annuel effectif global : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="286"/>
        <source>Effective rate of the total cost: %1</source>
        <translation>Taux effectif du coût total : %1</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="287"/>
        <source>Cost of a payment: payment %1, property tax %2, home insurance %3, mortgage insurance %4, total %5</source>
        <translation>Coût d&apos;un versement : versement %1, impôt foncier %2, assurance habitation %3, assurance prêt hypothécaire %4, total %5</translation>
    </message>
    <message>
        <location filename="../ui/mortgage/LoanCostsDlg.cpp" line="294"/>
        <source>Payments %1 to %2: interest %3, principal %4, balance after %5</source>
        <translation>Versements %1 à %2 : intérêts %3, capital %4, solde après %5</translation>
    </message>
</context>
<context>
    <name>CMortgageDlg</name>
    <message>
        <location filename="../ui/mortgage/MortgageDlg.ui" line="521"/>
        <source>Loan Cos&amp;ts...</source>
        <translation>Coût d&amp;u prêt...</translation>
    </message>
</context>
</TS>
