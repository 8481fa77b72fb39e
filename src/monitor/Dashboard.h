#pragma once
#include "monitor/Connection.h"
#include "monitor/Consultas.h"

#include <QString>
#include <functional>

namespace qelt::monitor {

using TLinhas = std::function<void(const QString&)>;

// The dashboard's settings (Plenzivo.ini [DASHBOARD]): its host, its database and the
// first password given to a newly registered company.
struct TDashboardSettings {
    QString Host;         // address of the dashboard's web server
    TStoreSettings Banco; // the dashboard's own database
    QString SenhaInicial; // three digits
};
TDashboardSettings LerDashboard(const QString& iniPath);

// The document of sales, fiscal, cash, receivable, payable and register figures, one
// line of JSON; empty after a failure, which adds two lines to Memo1.
QString BuildDashboardJson(TConsultas& consultas, const TLinhas& memo1);

// Posts "email" and "json" as a form to <host or localhost>/api/app.php over HTTP. True
// only when the body, trimmed, is "1"; a failed request adds two lines to Memo3.
bool PostDashboardJson(const QString& host, bool servidorLocal, const QString& email, const QString& json,
                       const TLinhas& memo3);
void ReportDashboardSync(const TLinhas& memo3);

struct TEmpresa {
    QString cnpj, razao, fantasia, email;
};
// Inserts the company into CADASTRO_EMPRESA once; an existing row is never changed.
// Errors raise.
void RegistrarEmpresa(const TDashboardSettings& settings, const TEmpresa& empresa);

} // namespace qelt::monitor
