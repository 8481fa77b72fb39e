/*
 * Converts and checks small values passing between the banks' JSON and the title records, such as
 * dates, times, whole numbers and cents, and fills in codes and rejections. Unreadable dates and
 * numbers give a null date or the caller's default.
 */
#include "collection/webservices/CamposRestWS.h"

#include "collection/Titulo.h"
#include "collection/webservices/BancosRestWS.h"

#include <cmath>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;

QDate DataPorPosicao(const QString& texto) {
    if (texto.size() < 10) return {};
    bool a = false, m = false, d = false;
    // The separators are not checked, so "2024/05/10" reads like "2024-05-10"; an impossible date
    // such as day 30 of February is turned away below.
    const int ano = texto.mid(0, 4).toInt(&a), mes = texto.mid(5, 2).toInt(&m),
              dia = texto.mid(8, 2).toInt(&d);
    if (!a || !m || !d) return {};
    const QDate data(ano, mes, dia);
    return data.isValid() ? data : QDate();
}

QDate DataPorPosicao(const json::TJson& o, const char* nome) {
    return DataPorPosicao(json::Texto(o, nome));
}

QString DataISO(const QDate& data) {
    return data.toString(u"yyyy-MM-dd"_s);
}

QString LerHoraISO(const QString& texto) {
    return texto.mid(11, 2) + u':' + texto.mid(14, 2) + u':' + texto.mid(17, 2);
}

int DiasEntre(const QDate& a, const QDate& b) {
    // An invalid date also gives 0, the same as two equal dates.
    if (!a.isValid() || !b.isValid()) return 0;
    return int(qAbs(a.daysTo(b)));
}

qint64 InteiroOu(const QString& texto, qint64 padrao) {
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok ? v : padrao;
}

void PreencherCodigoMora(TVizeTitulo& titulo) {
    // A code already set wins over the one derived from CodigoMoraJuros.
    if (!titulo.CodigoMora().isEmpty()) return;
    switch (titulo.CodigoMoraJuros) {
    case cjValorDia:
        titulo.SetCodigoMora(u"1"_s);
        break;
    case cjTaxaMensal:
        titulo.SetCodigoMora(u"2"_s);
        break;
    default:
        break;
    }
}

void CopiarIdParaTituloRet(TVizeBoletoRetornoWS& R) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.CodBarras = R.DadosRet.IDBoleto.CodBarras;
    T.LinhaDig = R.DadosRet.IDBoleto.LinhaDig;
    T.NossoNumero = R.DadosRet.IDBoleto.NossoNum;
}

TVizeBoletoRejeicao& Rejeitar(TVizeBoletoRetornoWS& R, const QString& codigo, const QString& mensagem) {
    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
    r->Codigo = codigo;
    r->Mensagem = mensagem;
    // The reference lets the caller fill in further fields of the new record.
    return *r;
}

void RejeitarSemResposta(TVizeBoletoRetornoWS& R, int status, const QString& banco) {
    RejeicaoSemCorpo(R, status,
                     {u"NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado."_s,
                      u"ERRO INTERNO BB"_s, u"ERRO INTERNO nos servidores do Banco"_s + banco + u'.'});
}

double Centavos2(double valor) {
    // Under the default rounding mode an exact half goes to the even cent: 0.125 becomes 12.5,
    // then 12, and gives 0.12.
    return std::nearbyint(valor * 100.0) / 100.0;
}

} // namespace qelt::collection::webservices
