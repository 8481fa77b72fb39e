#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>

namespace qelt::sat {

// "Lista SAT.pdf" in the folder, from the template RelSat over the month's sent and
// cancelled coupons ("frxDBDataset1") and the company ("frxDBEmpresa"); the path written.
QString GeraRelatorioPDF(const core::TSessao& sessao, const QDate& inicio, const QDate& fim,
                         const QString& pasta);
// The same list in the preview; false when the period has no coupon.
bool MostraRelatorio(const core::TSessao& sessao, const QDate& inicio, const QDate& fim);

} // namespace qelt::sat
