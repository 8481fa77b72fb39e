#pragma once
#include "collection/BoletoRetorno.h"
#include "collection/webservices/JsonBoletoWS.h"

#include <QDate>
#include <QString>

namespace qelt::collection {
class TVizeTitulo;
}

// Small rules the REST banks' builders and parsers share.
namespace qelt::collection::webservices {

// A date read by position (year 1-4, month 6-7, day 9-10): "YYYY-MM-DD" with anything after
// it; a text that gives no valid date gives a null date.
QDate DataPorPosicao(const QString& texto);
QDate DataPorPosicao(const json::TJson& o, const char* nome);
// "YYYY-MM-DD".
QString DataISO(const QDate& data);
// Characters 12-13, 15-16 and 18-19 joined with ":" (two bare colons without a time).
QString LerHoraISO(const QString& texto);
// Whole days between two dates, without sign.
int DiasEntre(const QDate& a, const QDate& b);
// The number a text holds, or padrao when it holds anything else.
qint64 InteiroOu(const QString& texto, qint64 padrao);

// An empty CodigoMora taken from CodigoMoraJuros: daily value "1", monthly rate "2". Any
// other kind leaves it empty, which every bank reads as exempt: several layouts refuse "3".
void PreencherCodigoMora(TVizeTitulo& titulo);

// The answer's bar code, line and nosso número copied into its title record.
void CopiarIdParaTituloRet(TVizeBoletoRetornoWS& R);

TVizeBoletoRejeicao& Rejeitar(TVizeBoletoRetornoWS& R, const QString& codigo, const QString& mensagem);

// The rejections of an empty answer with status 404 or 503 (fixed texts); `banco` ends the
// occurrence text of 503.
void RejeitarSemResposta(TVizeBoletoRetornoWS& R, int status, const QString& banco);

// A JSON number in reais rounded to cents.
double Centavos2(double valor);

} // namespace qelt::collection::webservices
