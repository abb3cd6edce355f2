#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/mortgage/MortgageModel.h"
#include "core/support/ByteArchive.h"

class QLineEdit;

namespace Ui {
class CMortgageDlg;
}

namespace tallymere {

class CVCF1;
class ConfigStore;
class PrintJob;
struct FileKind;

// What the view hands the mortgage and loan form, and what it takes back on Finished.
struct MortgageFormFields
{
    bool isLoan = false;
    std::string title; // mortgagename or loanname
    double principal = 0; // currency units
    double annualRate = 0; // percent as quoted
    std::int32_t termYears = 25;
    std::int32_t frequencyCode = kMonthly;
    double payment = 2.0; // a placeholder the opening Calculate replaces
    bool isCanada = false; // country 12; mortgages only
    std::int64_t date = 0; // mortgageDate or loanDate: the running date in, the start date out

    // Mortgage mode: the refinance inputs, passed through.
    double addCost = 0;
    std::int32_t penaltyMonths = 0;
    std::int32_t paymentsMade = 0;

    // Loan mode: the loan comparison fields, passed through.
    double laPrincipal1 = 0;
    double laRebate1 = 0;
    std::int32_t laTerm1 = 0;
    double laInterest1 = 0;
    double laPrincipal2 = 0;
    double laRebate2 = 0;
    std::int32_t laTerm2 = 0;
    double laInterest2 = 0;
    std::int32_t laMode1 = 3;
    std::int32_t laMode2 = 3;
};

// Form 131 "Enter Mortgage Data" (loan mode "Enter Loan Data"): principal, rate, term,
// frequency and payment; the payment from the principal or the principal from the
// payment; the schedule in the grid; files, graph, print and the start date.
//
// The form holds widgets only. The text and number members of its inputs, ReadInputs,
// inputsComplete and every figure live in its MortgageModel; each event copies the edit
// texts into the model (the term through the integer check), runs the model's operation
// and shows the texts it hands back.
class CMortgageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMortgageDlg(ConfigStore& store, QWidget* parent = nullptr);
    CMortgageDlg(const MortgageFormFields& fields, ConfigStore& store, QWidget* parent = nullptr);
    ~CMortgageDlg() override;

    // The opening sequence: mode, spins, frequency radio, texts, then Calculate.
    void Initialize(const MortgageFormFields& fields);
    // The fields as they stand, for the view to take back after Finished.
    MortgageFormFields Results() const;

    MortgageModel& model() { return m; }
    const MortgageModel& model() const { return m; }
    bool inputsComplete() const { return m.inputsComplete; }
    CVCF1* grid() const;

    // Exchange from the controls, then the model's ReadInputs; shows what it clamped.
    void ReadInputs();
    void Calculate();

    // File work without dialogs. OpenFile reports "Unexpected file format." for bytes
    // that are not a record and then changes nothing.
    bool SaveFile(const QString& path);
    bool OpenFile(const QString& path);

    // Prints the grid under the summary, then the chart, into one job.
    void PrintTo(PrintJob& job);

    // Replaceable in tests: the print job Print writes into (nullptr: nothing printed).
    std::function<std::unique_ptr<PrintJob>()> startPrintJob;

    // The values each edit had at its previous lost-focus check.
    double lastPrincipal = 0;
    double lastRate = 0;
    std::int32_t lastTerm = 0;
    double lastPayment = 0;
    bool printMode = false;
    std::string summaryText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpWidgets();
    // Control texts into the model, the term first: when its check fails nothing else
    // is exchanged and the model keeps its previous term and texts.
    bool ExchangeFromControls();
    void ShowRewrites(const EditRewrites& rewrites);
    void ShowResult(const CalculateResult& result);
    void ShowFrequencyRadio();
    void MoveRateSpin();
    void FillGrid();
    void RefreshAsAfterOpen();
    void RunGraph(PrintJob* job);
    const FileKind& RecordKind() const;
    bool ReadRecord(const Bytes& bytes);

    void OnPrincipalLostFocus();
    void OnRateLostFocus();
    void OnTermLostFocus();
    void OnPaymentLostFocus();
    void OnFrequency(std::int32_t code);
    void OnSolveFor(bool principal);
    void OnSetDate();
    void OnOpen();
    void OnSave();
    void OnGraph();
    void OnPrint();
    void OnFinished();

    std::unique_ptr<Ui::CMortgageDlg> ui;
    ConfigStore& store;
    MortgageModel m;
    MortgageFormFields passThrough;
    bool handlingFocus = false;
};

} // namespace tallymere
