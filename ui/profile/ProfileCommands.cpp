#include "ui/profile/ProfileCommands.h"

#include "core/document/CorvaleDoc.h"
#include "ui/app/CorvaleView.h"
#include "ui/profile/MyPropertySheet.h"
#include "ui/profile/ProfileSheet1.h"

namespace tallymere {

void RunProfileSheet(CCorvaleView& view, QWidget* parent)
{
    CProfileSheet1 sheet(view.Document(), parent);
    sheet.exec();
    // The form that opened the sheet has taken nothing into the working copy yet, so this
    // only brings name, age and gender along.
    view.SyncFromDocument();
}

void RunUserProfileCommand(CCorvaleView& view)
{
    // The sheet works on the document itself and takes its figures back on OK.
    view.RunCalculatorForm<CProfileSheet1>(
        CCorvaleView::FormData::Document, [](CProfileSheet1&) {}, [](CProfileSheet1&) {},
        view.Document(), &view);
    // The working copy's name, age and gender follow at once.
    view.SyncFromDocument();
}

void RunPreferencesCommand(CCorvaleView& view)
{
    CCorvaleDoc& doc = view.Document();
    const int rememberedBackground = view.showBackground;
    view.RunCalculatorForm<CMyPropertySheet>(
        CCorvaleView::FormData::Document,
        [&](CMyPropertySheet& sheet) {
            sheet.datePage()->page = OpenDateCountryPage(doc.country, view.today);
        },
        [&](CMyPropertySheet& sheet) {
            const DateCountryPage& page = sheet.datePage()->page;
            doc.country = page.pageCountry;
            view.work.country = page.pageCountry;
            view.today = TodayAfterPreferences(page, view.today);
            doc.today = view.today;
            view.showBackground = view.Store().GetInt(kMainSection, kBackgroundKey, 1);
            switch (BackgroundAfterSheet(rememberedBackground, view.showBackground)) {
            case BackgroundAfterPreferences::LoadAndRepaint:
                view.LoadBackground();
                view.update();
                break;
            case BackgroundAfterPreferences::Repaint:
                view.update();
                break;
            case BackgroundAfterPreferences::Nothing:
                break;
            }
        },
        view.Store(), &view);
    // So the next command's copy back cannot undo the country set here.
    view.SyncFromDocument();
}

} // namespace tallymere
