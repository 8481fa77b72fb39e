/*
 * Issues a sale's CF-e through a SAT device and records it in the database. EmiteCFeSAT runs the
 * whole order: the note is saved, then sequenciaSat fills the CF-e, sends it and finds out what
 * the device did, and gravaEmitido stores the result and prints the extract. The device and the
 * database can't share a transaction, so a send with no clear answer leaves its session number
 * stored for the sale. The next attempt settles that session with the device before anything new
 * is sent.
 */
#include "pos/fiscal/ServicoCFeSat.h"

#include "dfe/LinhasCFe.h"
#include "dfe/MontagemCFe.h"

#include "fiscal/sat/VizeSAT.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"

#include <QRegularExpression>
#include <utility>

namespace qelt::pos {

TServicoCFeSat::TServicoCFeSat(core::TSessao sessao, int lote) : sessao_(std::move(sessao)), lote_(lote) {}

// The CF-e is built from the sale's newest NFCE_MASTER row. With no row MAX gives null, which
// toInt turns into 0, so the test below catches it.
void TServicoCFeSat::PreencheCFeSAT(fiscal::sat::TVizeSAT& sat, int venda, int idCaixa) const {
    data::TConnection& banco = sessao_.Banco();
    const int nfce =
        data::ExecScalar(banco, "SELECT MAX(CODIGO) FROM NFCE_MASTER WHERE FK_VENDA=:V", {{"V", venda}})
            .toInt();
    data::TQuery v(&banco);
    v.SetSQL(
        QStringLiteral("SELECT ID_CLIENTE, CPF_NOTA, TOTAL, DINHEIRO FROM VENDAS_MASTER WHERE CODIGO=:V"));
    v.ParamByName("V").SetAsInteger(venda);
    v.Open();
    const dfe::TReferenciaCFe ref{v.FieldByName("ID_CLIENTE").AsInteger(),
                                  v.TextoCampo(QStringLiteral("CPF_NOTA")), v.FieldByName("TOTAL").AsFloat(),
                                  v.FieldByName("DINHEIRO").AsFloat()};
    try {
        if (nfce <= 0) // no note: nothing of an earlier sale may go out
            throw ECFeSat(QStringLiteral("Não Existe Produto Cadastrado Para Venda!\rVá na tela cadastro de "
                                         "produtos\r e marque a opção Permitir Venda"));
        dfe::PreencheCFe(banco, sessao_.Empresa, sat, nfce, idCaixa, &ref);
    } catch (const ECFeSat&) {
        // An ECFeSat already carries its message for the operator and goes on as it is; other
        // exceptions are wrapped in one, with the cause nested.
        throw;
    } catch (const std::exception& e) {
        std::throw_with_nested(ECFeSat({}, {}, e));
    }
}

// Only a send that throws is a failure here. A refusal that comes back as an ordinary answer
// passes through, and LeSessao judges it.
void TServicoCFeSat::EnviaCFeSAT(fiscal::sat::TVizeSAT& sat) {
    const auto falha = [&](const QString& msg) {
        return ECFeSat((QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o CF-e:\r\n") + msg +
                        QStringLiteral("\r\n\r\n%1 - %2"))
                           .arg(sat.Resposta.codigoDeErro())
                           .arg(sat.Resposta.mensagemRetorno()));
    };
    try {
        sat.EnviarDadosVenda();
    } catch (const std::exception& e) {
        std::throw_with_nested(falha(QString::fromUtf8(e.what())));
    }
}

namespace {

// What the device says of a session: it emitted that sale (6000), it surely did not (its own
// refusal of the sale, or no such session), or nothing that settles it.
enum class TSessaoSat { Emitiu, NaoEmitiu, Incerta };

// An answer counts only for the session asked about. For session 123, an answer numbered 123 with
// 6000 is Emitiu, with 6010 NaoEmitiu and with 7000 Incerta; one numbered 122 with 6000 is
// Incerta, since it speaks of another session. Code 11003 is taken as NaoEmitiu whatever number
// comes with it.
TSessaoSat LeSessao(const fiscal::sat::TVizeSAT& sat, int sessao) {
    const int codigo = sat.Resposta.codigoDeRetorno();
    if (sat.Resposta.numeroSessao() != sessao)
        return codigo == 11003 ? TSessaoSat::NaoEmitiu : TSessaoSat::Incerta;
    if (codigo == 6000) return TSessaoSat::Emitiu;
    if ((codigo > 6000 && codigo < 7000) || codigo == 11003) return TSessaoSat::NaoEmitiu;
    return TSessaoSat::Incerta;
}

// Asks the device for the session; a failed or garbled answer leaves it unsettled.
TSessaoSat ConsultaSessao(fiscal::sat::TVizeSAT& sat, int sessao) {
    try {
        sat.ConsultarNumeroSessao(sessao);
    } catch (const std::exception&) {
        // Not NaoEmitiu: a failed query proves nothing, and reading it as a refusal would let the
        // sale be sent twice.
        return TSessaoSat::Incerta;
    }
    return LeSessao(sat, sessao);
}

} // namespace

void TServicoCFeSat::sequenciaSat(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e) {
    sat.DesInicializar();
    sat.Inicializar();
    if (!sat.ConsultarSAT().contains(QLatin1String("8000"))) throw ECFeSat(sat.ConsultarSAT());
    data::TConnection& banco = sessao_.Banco();
    // An earlier send of this sale that no answer settled: its CF-e, if the device made one, is
    // recorded and never made twice.
    if (const int pendente = dfe::SessaoSatPendente(banco, e.Venda)) {
        switch (ConsultaSessao(sat, pendente)) {
        case TSessaoSat::Emitiu:
            gravaEmitido(sat, e);
            return;
        case TSessaoSat::NaoEmitiu: {
            // Zero clears the stored session. It is committed before the new send, and stays right
            // if that send fails, because the device has said the old session emitted nothing.
            data::TTransactionGuard g(banco);
            dfe::GravaSessaoSatPendente(banco, e.Venda, 0);
            g.Commit();
            break;
        }
        // The stored session is left in place, so the next attempt asks about it again.
        case TSessaoSat::Incerta:
            throw ECFeSat(
                QStringLiteral("O SAT ainda não disse o que fez do envio anterior desta venda (sessão "
                               "%1): a venda não será enviada de novo antes disso.\r\nVerifique o SAT "
                               "e tente outra vez.")
                    .arg(pendente));
        }
    }
    PreencheCFeSAT(sat, e.Venda, e.IdCaixa);
    if (e.Progresso) e.Progresso();
    QString falhaEnvio;
    try {
        EnviaCFeSAT(sat);
    } catch (const ECFeSat& x) {
        // Kept instead of thrown: the CF-e may have been issued although the call failed, and the
        // device must be asked first.
        falhaEnvio = x.Message();
    }
    const int sessao = sat.numeroSessao();
    // After a failed send the answer held in sat is not read as proof; the situation starts as
    // Incerta, which forces the query below.
    TSessaoSat situacao = falhaEnvio.isEmpty() ? LeSessao(sat, sessao) : TSessaoSat::Incerta;
    // an empty, garbled or failed answer: the device may have emitted all the same
    if (situacao == TSessaoSat::Incerta) situacao = ConsultaSessao(sat, sessao);
    if (situacao == TSessaoSat::Incerta) {
        data::TTransactionGuard g(banco);
        dfe::GravaSessaoSatPendente(banco, e.Venda, sessao);
        // Committed before the throw, so the session number outlasts the error and blocks a blind
        // resend.
        g.Commit();
        throw ECFeSat(QStringLiteral("O SAT não deu resposta que diga se emitiu o CF-e (sessão %1)%2.\r\nA "
                                     "sessão será consultada antes de um novo envio da venda.")
                          .arg(sessao)
                          .arg(falhaEnvio.isEmpty() ? QString() : QStringLiteral(": ") + falhaEnvio));
    }
    if (situacao == TSessaoSat::NaoEmitiu) {
        // The send's own error explains more than the query's answer, so it is shown when there is
        // one; otherwise the device's code and message are.
        if (!falhaEnvio.isEmpty()) throw ECFeSat(falhaEnvio);
        throw ECFeSat(
            QStringLiteral("%1 - %2").arg(sat.Resposta.codigoDeErro()).arg(sat.Resposta.mensagemRetorno()));
    }
    gravaEmitido(sat, e);
}

void TServicoCFeSat::gravaEmitido(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e) {
    // Recorded before the extract: the device has issued it whatever the printer does.
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    // Strips everything but digits: an ID of "CFe3512" gives "3512".
    const QString chave = QString(sat.CFe.infCFe.ID).remove(naoDigito);
    GravaCFeSAT(e.Venda, QString(), chave, QString::fromUtf8(sat.CFe.AsXMLString()), sat.CFe.ide.dhEmi,
                sat.CFe.ide.nCFe, sat.CFe.ide.nserieSAT);
    // Files that could not be saved are only reported, since the database already holds the XML.
    for (const auto& falha : std::as_const(sat.FalhasGravacao))
        if (e.Aviso)
            e.Aviso(
                QStringLiteral("O CF-e foi emitido e gravado no banco de dados, mas o arquivo %1 não pôde "
                               "ser gravado: %2")
                    .arg(falha.Arquivo, falha.Causa));
    try {
        sat.ImprimirExtrato();
    } catch (const std::exception& x) {
        // A type of its own lets the caller tell a missing extract from a failed issue and still
        // finish the sale.
        std::throw_with_nested(EExtratoCFeSat({}, {}, x));
    }
}

void TServicoCFeSat::EmiteCFeSAT(fiscal::sat::TVizeSAT& sat, const TEmissaoCFeSat& e) {
    // Comes first because both filling and recording look up the sale's NFCE_MASTER row and throw
    // without one.
    if (e.GravaNFCe) e.GravaNFCe();
    // With "M" the confession is printed before the device is used, so it comes out even if the
    // issue fails; otherwise it waits until sequenciaSat has returned without throwing.
    const bool antes = e.TipoAplicativo == QLatin1String("M");
    if (antes && e.ImprimeConfissao) e.ImprimeConfissao();
    sequenciaSat(sat, e);
    if (!antes && e.ImprimeConfissao) e.ImprimeConfissao();
}

void TServicoCFeSat::GravaCFeSAT(int venda, const QString& protocolo, const QString& chave,
                                 const QString& xml, const QDateTime& emissao, int nCFe, int nserieSAT) {
    data::TConnection& banco = sessao_.Banco();
    // One transaction covers the CF-e data, the finishing of the sale and the removal of its
    // zeroed payments. An exception on the way skips the Commit, so the sale is not left finished
    // without its CF-e.
    data::TTransactionGuard g(banco);
    const int codigo =
        data::ExecScalar(banco, "SELECT MAX(CODIGO) FROM NFCE_MASTER WHERE FK_VENDA=:V", {{"V", venda}})
            .toInt();
    if (codigo <= 0) throw ECFeSat(QStringLiteral("Registro da NFC-e da venda não encontrado!"));
    dfe::GravaCFeSATVenda(banco, venda, protocolo, chave, xml, emissao, QString::number(nCFe),
                          QString::number(nserieSAT));
    TServicoFinalizaVenda(sessao_, lote_).FinalizaVendaNFCe(venda, QStringLiteral("S"), nCFe);
    TServicoFechaVenda(sessao_).ApagaPagamentosZerados(venda);
    g.Commit();
}

} // namespace qelt::pos
