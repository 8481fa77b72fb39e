#pragma once
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/webservices/DFeWebService.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qelt::fiscal {

// The call base of the document services of a fiscal component (NF-e, CT-e): a lost answer
// always reaches the caller as the time-out exception, even when the log handler took the
// error line, since the answer is lost, not refused.
class TDFeWebServiceDocumento : public TDFeWebService {
public:
    using TDFeWebService::TDFeWebService;

    void Clear() override;
    bool Executar() override;

protected:
    void EnviarDados() override;
    // Remembers that this call lost its answer; Executar raises it at the end.
    void MarcarTimeOut(const QString& AMsg);

private:
    bool timeOut_ = false;
    QString msgTimeOut_;
};

// Texts of the log lines: the date-time as "DD/MM/YYYY hh:nn:ss" (empty when null), the
// environment as "1" or "2", and a pattern whose every "%s" takes the next value.
QString DataHoraLogDFe(const QDateTime& dh);
QString AmbienteLogDFe(TpcnTipoAmbiente amb);
QString FormatarLogDFe(const QString& modelo, const QStringList& valores);
// An answer body as XML: the escaped form some authorities send is decoded; a plain XML
// text stays as it is, so its own entities keep their meaning.
QString TextoRespostaDFe(const QString& retWS);
// The inner content of the first element of that name (prefix and case ignored).
QString ConteudoElementoDFe(const QString& texto, const QString& nome);

} // namespace qelt::fiscal
