#include "ui/profile/ProfileCommands.h"

#include "core/document/CorvaleDoc.h"
#include "ui/platform/form/FormHost.h"
#include "ui/profile/MyPropertySheet.h"
#include "ui/profile/ProfileSheet1.h"

namespace tallymere {

void RunProfileSheet(FormHost& host, QWidget* parent)
{
    CProfileSheet1 sheet(host.Document(), parent);
    sheet.exec();
    // The form that opened the sheet has taken nothing into the working copy yet, so this
    // only brings name, age and gender along.
    host.SyncFromDocument();
}

void RunUserProfileCommand(FormHost& host)
{
    // The sheet works on the document itself and takes its figures back on OK.
    host.RunCalculatorForm<CProfileSheet1>(
        FormHost::FormData::Document, [](CProfileSheet1&) {}, [](CProfileSheet1&) {},
        host.Document(), host.Window());
    // The working copy's name, age and gender follow at once.
    host.SyncFromDocument();
}

void RunPreferencesCommand(FormHost& host)
{
    CCorvaleDoc& doc = host.Document();
    const int rememberedBackground = host.ShowBackground();
    host.RunCalculatorForm<CMyPropertySheet>(
        FormHost::FormData::Document,
        [&](CMyPropertySheet& sheet) {
            sheet.datePage()->page = OpenDateCountryPage(doc.country, host.Today());
        },
        [&](CMyPropertySheet& sheet) {
            const DateCountryPage& page = sheet.datePage()->page;
            doc.country = page.pageCountry;
            host.Work().country = page.pageCountry;
            host.Today() = TodayAfterPreferences(page, host.Today());
            doc.today = host.Today();
            host.ShowBackground() = host.Store().GetInt(kMainSection, kBackgroundKey, 1);
            switch (BackgroundAfterSheet(rememberedBackground, host.ShowBackground())) {
            case BackgroundAfterPreferences::LoadAndRepaint:
                host.ReloadBackground(true);
                break;
            case BackgroundAfterPreferences::Repaint:
                host.ReloadBackground(false);
                break;
            case BackgroundAfterPreferences::Nothing:
                break;
            }
        },
        host.Store(), host.Window());
    // So the next command's copy back cannot undo the country set here.
    host.SyncFromDocument();
}

} // namespace tallymere
