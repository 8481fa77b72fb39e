/*
 * Sends a list of titles to the bank and gives a verdict on each answer. RegistrarTitulos makes
 * one registration send, hands the answers to ConferirRegistro, and follows with a single query
 * when some verdicts come back marked incerto. The answers live in the titles themselves and a
 * send writes into them, so they are cleared before a send and the settled ones are set aside
 * during the query. The web service's operation is shared state too: it is switched for each send
 * and then put back to inclusion.
 */
#include "collection/RegistroBoleto.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoRetorno.h"
#include "collection/Titulo.h"
#include "platform/Exception.h"
#include "platform/brasil/Texto.h"

#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <vector>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// "00120" gives "120" and "000" gives an empty text, so a number made only of zeros counts as no
// number when ConferirRegistro compares.
QString SemZerosAEsquerda(QString t) {
    while (t.size() > 1 && t.startsWith(u'0'))
        t.remove(0, 1);
    return t == u"0"_s ? QString() : t;
}

QString Primeiro(const QString& a, const QString& b) {
    return a.trimmed().isEmpty() ? b.trimmed() : a.trimmed();
}

QString Resumo(const QString& t) {
    QString r = t.simplified();
    if (r.size() > 200) r = r.left(200) + u"…"_s;
    return r;
}

bool EhPagina(const TVizeBoletoRetornoWS& r) {
    // The content type may be absent or wrong, so the start of the body is looked at as well. The
    // last test finds a page whose html tag follows something else, such as an XML declaration,
    // within the first 200 characters.
    if (r.TipoConteudo.contains(u"html"_s, Qt::CaseInsensitive)) return true;
    const QString inicio = r.Resposta.trimmed().left(200).toLower();
    return inicio.startsWith(u"<!doctype html"_s) || inicio.startsWith(u"<html"_s) ||
           (inicio.startsWith(u'<') && inicio.contains(u"<html"_s));
}

// The banks word "already registered" each their own way.
bool DizJaRegistrado(const QString& texto) {
    static const QRegularExpression re(
        u"j[aá]\\s+(foi\\s+)?(inclu[ií]d|registrad|cadastrad|existe)|duplicad|already"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re.match(texto).hasMatch();
}

QString Mensagem(const std::exception& e) {
    const auto* q = dynamic_cast<const qelt::Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

} // namespace

TRegistroTitulo ConferirRegistro(const TVizeBoletoRetornoWS& r, const QString& nossoNumero, double valor,
                                 const QString& banco, int timeOutMs, bool consulta) {
    TRegistroTitulo v;
    // Every failing verdict leaves through here. The tests run in order and the first that fails
    // decides, so each may rely on those before it. Only a verdict with incerto set makes
    // RegistrarTitulos query the title.
    auto falha = [&](TDesfechoRegistro d, const QString& motivo, bool incerto = false) {
        v.desfecho = d;
        v.motivo = motivo;
        v.incerto = incerto;
        return v;
    };
    if (r.SemResposta) {
        // The time-out is rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and
        // 500 ms gives 1 instead of 0.
        if (r.TempoEsgotado)
            return falha(TDesfechoRegistro::SemResposta,
                         u"sem resposta de %1 em %2 s"_s.arg(banco).arg((timeOutMs + 999) / 1000), true);
        return falha(TDesfechoRegistro::SemResposta,
                     u"%1 não respondeu: %2"_s.arg(banco, Primeiro(r.FalhaTransporte, u"conexão perdida"_s)),
                     true);
    }
    if (EhPagina(r))
        return falha(
            TDesfechoRegistro::NaoConfere,
            u"o banco respondeu com uma página, não com um registro (HTTP %1)"_s.arg(r.HTTPResultCode));
    // The listed reasons are taken before the read failure and the HTTP status, so a refusal that
    // comes with status 400 is told in the bank's words and not just by its number.
    if (r.ListaRejeicao().Count() > 0) {
        QStringList textos;
        for (qsizetype i = 0; i < r.ListaRejeicao().Count(); ++i) {
            const TVizeBoletoRejeicao& j = *r.ListaRejeicao()[i];
            const QString m = Primeiro(j.Mensagem, j.Versao);
            textos << (j.Codigo.trimmed().isEmpty() ? m : j.Codigo.trimmed() + u" - "_s + m);
        }
        const QString texto = textos.join(u"; "_s);
        // A refusal is normally final. One worded as a duplicate stays uncertain, because the bank
        // may hold the title from an earlier send; the query can then turn it into Recuperado.
        return falha(TDesfechoRegistro::Rejeitado, u"%1 recusou o título: %2"_s.arg(banco, texto),
                     DizJaRegistrado(texto));
    }
    if (!r.FalhaLeitura.isEmpty())
        return falha(TDesfechoRegistro::NaoConfere,
                     u"a resposta de %1 não pôde ser lida: %2"_s.arg(banco, r.FalhaLeitura));
    const int status = r.HTTPResultCode;
    if (status < 200 || status > 299) {
        const QString texto = Resumo(Primeiro(r.MsgRetorno, r.Resposta));
        return falha(TDesfechoRegistro::Rejeitado,
                     u"%1 recusou o título (HTTP %2)%3"_s.arg(banco).arg(status).arg(
                         texto.isEmpty() ? QString() : u": "_s + texto),
                     DizJaRegistrado(texto));
    }
    const auto& id = r.DadosRet.IDBoleto;
    const auto& t = r.DadosRet.TituloRet;
    const QString barras = br::SomenteDigitos(Primeiro(id.CodBarras, t.CodBarras));
    const QString linha = br::SomenteDigitos(Primeiro(id.LinhaDig, t.LinhaDig));
    // A query's answer may hold only the title's number and value: that it names this title
    // is what tells it was found.
    const QString achado = consulta ? t.NossoNumero.trimmed() : QString();
    if (barras.isEmpty() && linha.isEmpty() && id.IDBoleto.trimmed().isEmpty() && achado.isEmpty())
        return falha(TDesfechoRegistro::NaoConfere,
                     u"%1 respondeu sem o registro do título (nem código de barras, nem linha digitável, nem "
                     u"identificação): %2"_s.arg(banco, Resumo(Primeiro(r.Resposta, r.JSON))));
    // The value is in the bar code's places 10 to 19 and the typeable line's last ten.
    if (valor > 0.004) {
        // Rounded, not truncated: 1.15 * 100.0 falls just below 115 in binary, and a plain cast
        // would give 114 and reject the right title.
        const qint64 centavos = std::llround(valor * 100.0);
        // -1 means no amount was read and 0 that the code carries none; neither is compared. The
        // exact lengths 44 and 47 guard the fixed positions used below. The digits 0000012305 give
        // 12305 cents, shown as 123,05.
        qint64 lido = -1;
        if (barras.size() == 44)
            lido = barras.mid(9, 10).toLongLong();
        else if (linha.size() == 47)
            lido = linha.right(10).toLongLong();
        else if (consulta && t.ValorDocumento > 0.004)
            lido = std::llround(t.ValorDocumento * 100.0);
        if (lido > 0 && lido != centavos)
            return falha(
                TDesfechoRegistro::NaoConfere,
                u"%1 respondeu com o registro de outro título (valor %2,%3, o título tem %4,%5)"_s.arg(banco)
                    .arg(lido / 100)
                    .arg(lido % 100, 2, 10, QChar(u'0'))
                    .arg(centavos / 100)
                    .arg(centavos % 100, 2, 10, QChar(u'0')));
    }
    // Both sides lose their leading zeros, since the padding may differ. For a sent 42, the
    // answers 12345670000000042 (full number) and 425 (check digit added) both match. An empty
    // side contradicts nothing and passes.
    const QString deles = SemZerosAEsquerda(br::SomenteDigitos(Primeiro(id.NossoNum, t.NossoNumero)));
    const QString nosso = SemZerosAEsquerda(br::SomenteDigitos(nossoNumero));
    // A bank may answer the full number (agreement and sequence) for the sequence sent, or
    // gives the sequence itself when the title's is zeros: then only the fixed part is known.
    // Some answer it followed by its check digit.
    bool confere = deles.isEmpty() || nosso.isEmpty() || deles.endsWith(nosso) || nosso.endsWith(deles) ||
                   (deles.startsWith(nosso) && deles.size() == nosso.size() + 1);
    // A sent 123456700000 is reduced to 1234567, and an answer of 123456700042 matches because it
    // contains that part.
    if (!confere && nosso.endsWith(u"00000"_s)) {
        QString fixo = nosso;
        // The loop stops before the text is empty: nosso has no leading zeros, so its first digit
        // is not zero.
        while (fixo.endsWith(u'0'))
            fixo.chop(1);
        confere = deles.contains(fixo);
    }
    if (!confere)
        return falha(TDesfechoRegistro::NaoConfere,
                     u"%1 respondeu com o registro de outro título (nosso número %2, o título tem %3)"_s.arg(
                         banco, deles, nosso));
    v.desfecho = TDesfechoRegistro::Registrado;
    return v;
}

QList<TRegistroTitulo> RegistrarTitulos(TVizeBoleto& boleto) {
    TVizeWebService& ws = boleto.Configuracoes().WebService();
    TListadeBoletos& titulos = boleto.ListadeBoletos();
    const int total = titulos.Count();
    const QString banco = Primeiro(boleto.Banco().Nome(), u"o banco"_s);
    struct TPedido {
        QString nossoNumero;
        double valor;
    };
    QList<TPedido> pedidos;
    for (int i = 0; i < total; ++i) {
        // An answer left from an earlier send would otherwise be read as this one's, since a
        // status of 0 is how an unreached title is recognised below.
        titulos[i]->LimparRetornoWeb();
        // Copied before the send, so the answers are compared with what the titles held then,
        // whatever the send changes in them.
        pedidos.append({titulos[i]->NossoNumero(), titulos[i]->ValorDocumento()});
    }
    // Sends the list with the operation and reads each title's answer; a title the send never
    // reached keeps no answer and the send's failure is its reason.
    auto enviar = [&](TOperacao operacao, const QList<int>& quais) {
        QList<TRegistroTitulo> r;
        ws.Operacao = operacao;
        QString falhaEnvio;
        // A failure must not discard the answers already received: it is kept as text, and each
        // title is still judged by what it holds.
        try {
            boleto.EnviarBoleto();
        } catch (const std::exception& e) {
            falhaEnvio = Mensagem(e).trimmed();
        }
        ws.Operacao = tpInclui;
        for (int i : quais) {
            const TVizeBoletoRetornoWS& ret = std::as_const(*titulos[i]).RetornoWeb();
            if (!falhaEnvio.isEmpty() && ret.HTTPResultCode == 0 && !ret.SemResposta) {
                // refused here before it left: the bank holds nothing of it
                TRegistroTitulo v;
                v.desfecho = ret.NaoEnviado ? TDesfechoRegistro::Rejeitado : TDesfechoRegistro::SemResposta;
                v.motivo = ret.NaoEnviado ? u"o pedido a %1 não foi enviado: %2"_s.arg(banco, falhaEnvio)
                                          : u"%1: %2"_s.arg(banco, falhaEnvio);
                // A request known not to have left is final. Otherwise the bank may have received
                // it, so the title goes on to the query.
                v.incerto = !ret.NaoEnviado;
                r.append(v);
            } else {
                r.append(ConferirRegistro(ret, pedidos[i].nossoNumero, pedidos[i].valor, banco, ws.TimeOut,
                                          operacao == tpConsultaDetalhe));
            }
        }
        return r;
    };
    QList<int> todos;
    for (int i = 0; i < total; ++i)
        todos << i;
    QList<TRegistroTitulo> veredictos = enviar(tpInclui, todos);

    QList<int> perdidos;
    for (int i = 0; i < total; ++i)
        if (veredictos[i].incerto) perdidos << i;
    if (perdidos.isEmpty()) return veredictos;
    // The query answers into every listed title: the settled ones keep the answer they had.
    std::vector<std::unique_ptr<TVizeBoletoRetornoWS>> guardados(static_cast<size_t>(total));
    // An empty pointer marks a title that is being queried; the restoring loop after the query
    // skips it and so keeps its new answer.
    for (int i = 0; i < total; ++i) {
        if (perdidos.contains(i)) continue;
        guardados[size_t(i)] = std::make_unique<TVizeBoletoRetornoWS>();
        guardados[size_t(i)]->Assign(std::as_const(*titulos[i]).RetornoWeb());
    }
    QList<TRegistroTitulo> primeiras;
    for (int i : perdidos) {
        primeiras << veredictos[i];
        titulos[i]->LimparRetornoWeb();
    }
    const QList<TRegistroTitulo> consultas = enviar(tpConsultaDetalhe, perdidos);
    for (int i = 0; i < total; ++i) {
        if (!guardados[size_t(i)]) continue;
        titulos[i]->LimparRetornoWeb();
        titulos[i]->RetornoWeb().Assign(*guardados[size_t(i)]);
    }
    // consultas and primeiras follow the order of perdidos, while veredictos follows the titles:
    // with perdidos {1, 4}, k = 1 updates title 4. When the query does not find the title, the
    // first outcome and its incerto stay, and only the reason grows.
    for (qsizetype k = 0; k < perdidos.size(); ++k) {
        TRegistroTitulo& v = veredictos[perdidos[k]];
        if (consultas[k].Registrado()) {
            v.desfecho = TDesfechoRegistro::Recuperado;
            v.motivo.clear();
            v.incerto = false;
        } else {
            // Neither answer settles it: the registration's words, then the query's.
            v.motivo =
                primeiras[k].motivo + u"; a consulta do título não o confirmou: "_s + consultas[k].motivo;
        }
    }
    return veredictos;
}

} // namespace qelt::collection
