<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quennick Technologies
Household finance software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architechture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAdvancedDlg</name>
    <message>
        <source>Choose Advanced Option:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refinance Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lump Sum Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBondDlg</name>
    <message>
        <source>Bond Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupon Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi Annual Return:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of Interest Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Semi Annually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip &amp;Bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChangePasswordDlg</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password for Tallymere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCorvaleView</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the tools window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirement Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set User Preference Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Future Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future Value of an &amp;Annuity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future Value of an Annuity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Present Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present &amp;Value of an Annuity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Value of an Annuity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Tax &amp;Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Tax Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After &amp;Tax and Inflation Yield </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Tax  and Inflation Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Tax and Inflation Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dividend Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividend Yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Real Rate of Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Rate of Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Value &amp;Solver...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for any one of N, I/YR, PV, PMT and FV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Value Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Contents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tallymere...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEffectiveRateDlg</name>
    <message>
        <source>Effective Annual Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Periods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGraphDlg</name>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a bar to see its value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoanAnalysisDlg</name>
    <message>
        <source>Loan Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLumpSumDlg</name>
    <message>
        <source>Lump Sum Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments Made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump Sum Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMortgageDlg</name>
    <message>
        <source>Enter Mortgage Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bi-Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtra Payments...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate per payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyPropertyPage2</name>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Canada</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMyPropertyPage3</name>
    <message>
        <source>Display Background Image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Protect Program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use External Internet Browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Printing On.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is password protected
Please enter a password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordGate</name>
    <message>
        <source>Password protection is on, but no password has been set, so Tallymere started without asking for one.

To set a password, choose Settings, Preferences, open the Preferences page and click Set Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password protection is on, but the stored password was not set by this version of Tallymere or is damaged, so it cannot be checked and Tallymere started without asking for it.

To set a new password, choose Settings, Preferences, open the Preferences page and click Set Password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrepaymentPlanDlg</name>
    <message>
        <source>Extra Payments and Rate Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Regular extra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fro&amp;m payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yearly extra:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;with payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One-time extras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-time extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate c&amp;hanges (the new yearly rate from a payment on):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ra&amp;te</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove rat&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After an extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep the payment, shorten the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the term, &amp;lower the payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the ce&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accelerated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoff date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments without extras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest without extras:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule with the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance with and without the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment or date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the plan: the payment number or date is outside the payments. It is kept and left out of the figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not applied: accelerated payments keep the rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an entry: type a payment number or a date (YYYY-MM-DD) and an amount. Rows like this are dropped on Finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProfilePage1</name>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProfilePage2</name>
    <message>
        <source>Salary: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Income: $</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProfilePage3</name>
    <message>
        <source>Home: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Assets: $</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProfilePage4</name>
    <message>
        <source>Home: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Cards: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Debt: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Worth: $</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRefinanceDlg</name>
    <message>
        <source>Refinance a Mortgage Decision Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Costs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments Made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalty Payments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penalty Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Interest Rate
For Renegotiation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRetirementDlg</name>
    <message>
        <source>Retirement Planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirement Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Income:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Current Income Required:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Income:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Amount Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income at Retirement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index Retirement Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for Inflation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Inflation Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Investment Return:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years Until Retirement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to Save Annually:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncertain &amp;Returns...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSavingsDlg</name>
    <message>
        <source>One Time Investment Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Investment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning of Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSavingsOptionDlg</name>
    <message>
        <source>Select Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest Rate Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Savings Onetime Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings &amp;Annual Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings, &amp;How Much?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetDateDlg</name>
    <message>
        <source>Set Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSimulationDlg</name>
    <message>
        <source>Uncertain Returns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Volatility:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aths:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Target Chance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Own Yearly Saving:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of Success:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly Saving Simulated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving for the Target Chance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nominal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rea&amp;l (today&apos;s money)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolsDlg</name>
    <message>
        <source>FVIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inflation rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marginal tax rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTvmDlg</name>
    <message>
        <source>Time Value Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N: Number of payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N, number of payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve &amp;N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/YR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/YR: Nominal annual rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/YR, nominal annual rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve &amp;I/YR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV: Present value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PV, present value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve &amp;PV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT: Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT, payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve P&amp;MT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV: Future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FV, future value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve F&amp;V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/&amp;YR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/YR, payments a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>52</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;C/YR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compoundings a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C/YR, compoundings a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BEGIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each payment at the beginning of its period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each payment at the end of its period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amortize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardInputPage</name>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardResultPage</name>
    <message>
        <source>At an interest rate of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardWelcomePage</name>
    <message>
        <source>Welcome to the Tallymere Wizard.

The Tallymere Wizard will guide you step-by-step through your financial calculations.



To begin, click &quot;Next&gt;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>%1 could be %2 or %3. Type %4 or %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an amount. Type it as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tallymere: unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallymere: -p and -pt need a document file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallymere: -pt needs a printer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallymere: one document at a time; %1 is one too many</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CAboutDlg</name>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CChangePasswordDlg</name>
    <message>
        <source>Passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be set: there is not enough memory to protect it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CCorvaleApp</name>
    <message>
        <source>Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; could not be opened, so Tallymere will close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings folder &quot;%1&quot; cannot be written, so this window will not save its figures to your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so this window will not save its figures to your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tallymere is already using your settings, so this window will not save its figures to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To keep what you do here, save it to a file with File &quot;Save As...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CCorvaleView</name>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CFanChart</name>
    <message>
        <source>Balance by Year in Today&apos;s Money (thousands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance by Year (thousands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th to 90th percentile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan at the average return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CGraphDlg</name>
    <message>
        <source>Principal Owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CLoanAnalysisDlg</name>
    <message>
        <source>Principal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent Loan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CMainFrame</name>
    <message>
        <source>Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ti&amp;p of the Day...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays a Tip of the Day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CMortgageDlg</name>
    <message>
        <source>Enter Loan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Mortgage Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortization Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CMyPropertyPage2</name>
    <message>
        <source>Current date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CMyPropertySheet</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CPasswordDlg</name>
    <message>
        <source>Invalid Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CPrepaymentPlanDlg</name>
    <message>
        <source>Rate statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Payments and Rate Changes - Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Payments and Rate Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the plan: the mortgage has fewer payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the plan: a year of this plan has fewer payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance at the end of each year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CProfileSheet1</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CRefinanceDlg</name>
    <message>
        <source>Maximum Interest Rate For Renegotiation:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CRetirementDlg</name>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year-by-year projection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CSavingsDlg</name>
    <message>
        <source>Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CSetDateDlg</name>
    <message>
        <source>Date of the first payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CSimulationDlg</name>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance by year: mean and percentiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own yearly saving amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan chart of the balance by year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncertain Returns: no result yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncertain Returns: %1 paths, volatility %2 % a year, seed %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of success: %1 with a yearly saving of $%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly saving for a %1 % chance: $%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances in today&apos;s money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balances in the money of each year.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CSpinButton</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CTipDlg</name>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallymere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CTvmDlg</name>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CVCF1</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CVtChart</name>
    <message>
        <source>C%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, year %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardFrequencyPage</name>
    <message>
        <source>How often will you be making payments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;i-Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monthly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardInputPageBase</name>
    <message>
        <source>Enter amounts for Principal, Interest and the Amortization Period of the mortgage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amounts for Payment, Interest and the Amortization Period of the mortgage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amortization Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amounts for Principal, Interest and the Term of the Loan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amounts for Payment, Interest and the Term of the Loan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Principal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;yment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardPage</name>
    <message>
        <source>Tallymere Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardResultPageBase</name>
    <message>
        <source>Your mortgage payment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mortgage principal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your loan payment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your loan principal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a mortgage of $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a loan of $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a payment of $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amortized over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid back over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal: $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardSolveForPage</name>
    <message>
        <source>What would you like to calculate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Payment Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rincipal Calculations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::CWizardTaskPage</name>
    <message>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mortgage calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loan Calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;ond Calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retirement Planning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Savings Calculations.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallymere::FileHelper</name>
    <message>
        <source>SumwrightFiles(*.tmd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage Files (*.mtg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Files (*.lon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirement Files (*.ret)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
