<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CCashFlowDlg</name>
    <message>
        <source>Cash Flows</source>
        <translation>Flux de trésorerie</translation>
    </message>
    <message>
        <source>By &amp;period</source>
        <translation>Par &amp;période</translation>
    </message>
    <message>
        <source>By &amp;date</source>
        <translation>Par &amp;date</translation>
    </message>
    <message>
        <source>Flows</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>&amp;Add row</source>
        <translation>&amp;Ajouter une ligne</translation>
    </message>
    <message>
        <source>Re&amp;move row</source>
        <translation>Retirer la lig&amp;ne</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Ra&amp;te (% per period):</source>
        <translation>Tau&amp;x (% par période) :</translation>
    </message>
    <message>
        <source>F&amp;inance rate (%):</source>
        <translation>Taux de f&amp;inancement (%) :</translation>
    </message>
    <message>
        <source>Rein&amp;vestment rate (%):</source>
        <translation>Taux de réin&amp;vestissement (%) :</translation>
    </message>
    <message>
        <source>NPV:</source>
        <translation>VAN :</translation>
    </message>
    <message>
        <source>NFV:</source>
        <translation>VCN :</translation>
    </message>
    <message>
        <source>IRR (%):</source>
        <translation>TRI (%) :</translation>
    </message>
    <message>
        <source>MIRR (%):</source>
        <translation>TRIM (%) :</translation>
    </message>
    <message>
        <source>Payback (periods):</source>
        <translation>Délai de récupération (périodes) :</translation>
    </message>
    <message>
        <source>Discounted payback (periods):</source>
        <translation>Délai de récupération actualisé (périodes) :</translation>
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
        <source>Flows and cumulative flow</source>
        <translation>Flux et flux cumulé</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Versé</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Cumulé</translation>
    </message>
</context>
<context>
    <name>CashFlowModel</name>
    <message>
        <source>No rate of return: the flows do not change sign.</source>
        <translation>Aucun taux de rendement : les flux ne changent pas de signe.</translation>
    </message>
    <message>
        <source>No rate of return gives an NPV of zero.</source>
        <translation>Aucun taux de rendement ne donne une VAN nulle.</translation>
    </message>
    <message>
        <source>Type the flows in the table.</source>
        <translation>Entrez les flux dans le tableau.</translation>
    </message>
    <message>
        <source>No flow yet: a greyed row is not a flow (its tooltip says why).</source>
        <translation>Aucun flux pour l&apos;instant : une ligne grisée n&apos;est pas un flux (son info-bulle dit pourquoi).</translation>
    </message>
    <message>
        <source>Not a flow: type an amount (money received positive, paid out negative).</source>
        <translation>Pas un flux : entrez un montant (l&apos;argent reçu positif, versé négatif).</translation>
    </message>
    <message>
        <source>Not a flow: type a date from 1900-01-01 to 9999-12-31 (YYYY-MM-DD).</source>
        <translation>Pas un flux : entrez une date du 1900-01-01 au 9999-12-31 (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>Not a flow: the repeat is a whole number from 1 to 9,999.</source>
        <translation>Pas un flux : la répétition est un nombre entier de 1 à 9 999.</translation>
    </message>
    <message>
        <source>Not a flow: the worksheet takes at most 1,000 flows.</source>
        <translation>Pas un flux : la feuille prend au plus 1 000 flux.</translation>
    </message>
    <message>
        <source>the file is too large for a list of flows.</source>
        <translation>le fichier est trop gros pour une liste de flux.</translation>
    </message>
    <message>
        <source>the first line must be &quot;amount,repeat&quot; or &quot;date,amount&quot;.</source>
        <translation>la première ligne doit être « amount,repeat » ou « date,amount ».</translation>
    </message>
    <message>
        <source>not a line of text.</source>
        <translation>pas une ligne de texte.</translation>
    </message>
    <message>
        <source>at most 1,000 flows.</source>
        <translation>au plus 1 000 flux.</translation>
    </message>
    <message>
        <source>expected date,amount.</source>
        <translation>date,montant attendu.</translation>
    </message>
    <message>
        <source>expected amount,repeat.</source>
        <translation>montant,répétition attendu.</translation>
    </message>
    <message>
        <source>the date must be from 1900-01-01 to 9999-12-31 (YYYY-MM-DD).</source>
        <translation>la date doit être du 1900-01-01 au 9999-12-31 (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>the amount must be a finite number.</source>
        <translation>le montant doit être un nombre fini.</translation>
    </message>
    <message>
        <source>the repeat must be a whole number from 1 to 9,999.</source>
        <translation>la répétition doit être un nombre entier de 1 à 9 999.</translation>
    </message>
    <message>
        <source>CF0, the first flow, has no repeat count (1).</source>
        <translation>CF0, le premier flux, n&apos;a pas de répétition (1).</translation>
    </message>
    <message>
        <source>the file holds no flows.</source>
        <translation>le fichier ne contient aucun flux.</translation>
    </message>
</context>
<context>
    <name>tallymere::CCashFlowDlg</name>
    <message>
        <source>Chart of the flows</source>
        <translation>Graphique des flux</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>These flows have %1 rates of return: %2.</source>
        <translation>Ces flux ont %1 taux de rendement : %2.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Ra&amp;te (% per year):</source>
        <translation>Tau&amp;x (% par année) :</translation>
    </message>
    <message>
        <source>Ra&amp;te (% per period):</source>
        <translation>Tau&amp;x (% par période) :</translation>
    </message>
    <message>
        <source>XNPV:</source>
        <translation>VAN datée :</translation>
    </message>
    <message>
        <source>NPV:</source>
        <translation>VAN :</translation>
    </message>
    <message>
        <source>XIRR (%):</source>
        <translation>TRI daté (%) :</translation>
    </message>
    <message>
        <source>IRR (%):</source>
        <translation>TRI (%) :</translation>
    </message>
    <message>
        <source>Tallymere  -  Cash Flows.</source>
        <translation>Tallymere  -  Flux de trésorerie.</translation>
    </message>
    <message>
        <source>Dated flows: %1; the rate is a rate per year of 365 days.</source>
        <translation>Flux datés : %1; le taux est un taux annuel sur 365 jours.</translation>
    </message>
    <message>
        <source>Rate (% per year)</source>
        <translation>Taux (% par année)</translation>
    </message>
    <message>
        <source>XNPV</source>
        <translation>VAN datée</translation>
    </message>
    <message>
        <source>XIRR (%)</source>
        <translation>TRI daté (%)</translation>
    </message>
    <message>
        <source>Flows: %1, over %2 periods; the rates are rates per period.</source>
        <translation>Flux : %1, sur %2 périodes; les taux sont des taux par période.</translation>
    </message>
    <message>
        <source>Rate (% per period)</source>
        <translation>Taux (% par période)</translation>
    </message>
    <message>
        <source>Finance rate (%)</source>
        <translation>Taux de financement (%)</translation>
    </message>
    <message>
        <source>Reinvestment rate (%)</source>
        <translation>Taux de réinvestissement (%)</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>VAN</translation>
    </message>
    <message>
        <source>NFV</source>
        <translation>VCN</translation>
    </message>
    <message>
        <source>IRR (%)</source>
        <translation>TRI (%)</translation>
    </message>
    <message>
        <source>MIRR (%)</source>
        <translation>TRIM (%)</translation>
    </message>
    <message>
        <source>Payback (periods)</source>
        <translation>Délai de récupération (périodes)</translation>
    </message>
    <message>
        <source>Discounted payback (periods)</source>
        <translation>Délai de récupération actualisé (périodes)</translation>
    </message>
    <message>
        <source>The flows of %1 were not read.
Line %2: %3</source>
        <translation>Les flux de %1 n&apos;ont pas été lus.
Ligne %2 : %3</translation>
    </message>
</context>
</TS>
