#include "nfce/CancelamentoNFCe.h"

#include "dfe/ServicoNotaMaster.h"
#include "dfe/nfce/LinhasNFCe.h"
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/ws/WebServices.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "pos/fechamento/ServicoFinalizaVenda.h"
#include "pos/fechamento/ServicoLancaVenda.h"
#include "registers/produtos/LinhasProduto.h"
#include "registers/produtos/ServicoEstoque.h"

namespace qelt::nfce {

namespace {

QString textoDoErroCancelamento(const std::exception& e) {
    const auto* q = dynamic_cast<const Exception*>(&e);
    return q ? q->Message() : QString::fromUtf8(e.what());
}

} // namespace

TServicoCancelamentoNFCe::TServicoCancelamentoNFCe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp)
    : sessao_(std::move(sessao)), comp_(comp) {}

QString TServicoCancelamentoNFCe::MensagemJustificativa() {
    return QStringLiteral("Justificativa de cancelamento deve ter mais de 15 caracteres!");
}

QString TServicoCancelamentoNFCe::MensagemSucesso() {
    return QStringLiteral("Cancelamento realizado com sucesso!");
}

bool TServicoCancelamentoNFCe::JustificativaAceita(const QString& justificativa) {
    return justificativa.trimmed().size() >= 15;
}

void TServicoCancelamentoNFCe::Cancela(int codigo, const QString& justificativa) {
    if (!JustificativaAceita(justificativa)) throw Exception(MensagemJustificativa());
    data::TConnection& banco = sessao_.Banco();
    data::TQuery nota(&banco);
    nota.SetSQL(QStringLiteral("SELECT XML, FK_VENDA, SITUACAO FROM NFCE_MASTER WHERE CODIGO = :C"));
    nota.ParamByName(QStringLiteral("C")).SetAsInteger(codigo);
    nota.Open();
    if (nota.IsEmpty()) throw Exception(QStringLiteral("Erro:\r\nNFC-e não localizada!"));
    const QString xml = nota.FieldByName(QStringLiteral("XML")).AsString();
    const int venda = nota.FieldByName(QStringLiteral("FK_VENDA")).AsInteger();
    const bool jaCancelada = nota.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C");
    nota.Close();

    QString chave;
    fiscal::nfe::TRetInfEvento resposta;
    try {
        // No answer of an earlier event may stand for this one's.
        comp_.EventoNFe().Evento.Clear();
        comp_.WebServices().EnvEvento().Clear();
        comp_.NotasFiscais().Clear();
        comp_.NotasFiscais().LoadFromString(xml);
        if (comp_.NotasFiscais().Count() == 0)
            throw Exception(QStringLiteral("Nenhuma Nota Fiscal Eletrônica Informada!"));
        chave = comp_.NotasFiscais()[0].NumID();
        comp_.EventoNFe().idLote = 1;
        try {
            comp_.Cancelamento(justificativa, 1);
        } catch (const std::exception&) {
            // 573: this very cancellation was registered by an earlier try; the query below says
            if (comp_.EventoNFe().Evento.Count() == 0 ||
                comp_.EventoNFe().Evento[0].RetInfEvento.cStat != 573)
                throw;
        }
        resposta = comp_.EventoNFe().Evento[0].RetInfEvento;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro:\r\n") + textoDoErroCancelamento(e));
    }
    const bool registrado = resposta.cStat == 135 || resposta.cStat == 136 || resposta.cStat == 155;
    // What the authority registered is the record: the note, its sale and its fiscal stock
    // change before the situation query is asked, so its failure cannot leave them as they were.
    const auto grava = [&](const QString& protocolo, const QString& xmlCancelamento) {
        data::TTransactionGuard guarda(banco);
        dfe::TServicoNotaMaster(sessao_).GravaCancelamentoRegistrado(
            QStringLiteral("NFCe"), codigo,
            {chave, protocolo, xmlCancelamento, QStringLiteral("C"), QStringLiteral("N")});
        if (!jaCancelada) {
            if (venda > 0) EstornaVenda(venda);
            registers::TServicoEstoque(sessao_).AtualizaEstoqueFiscalEmpresa(QStringLiteral("NFCE"), codigo,
                                                                             QStringLiteral("E"));
        }
        guarda.Commit();
    };
    if (registrado) grava(resposta.nProt, QString::fromUtf8(resposta.XML));

    // The authority's own word on the note brings its XML as the authority now holds it.
    QString semConsulta;
    try {
        comp_.NotasFiscais().Clear();
        comp_.NotasFiscais().LoadFromString(xml);
        comp_.Consultar();
        const fiscal::nfe::TNFeConsulta& consulta = comp_.WebServices().Consulta();
        if (consulta.cStat() == 101) {
            if (!registrado) grava(consulta.Protocolo(), consulta.RetWS());
            fiscal::nfe::NotaFiscal& cancelada = comp_.NotasFiscais()[0];
            const QString processado = cancelada.XMLAssinado();
            data::TTransactionGuard guarda(banco);
            dfe::GravaNFCeCancelada(banco, codigo, cancelada.NumID(), cancelada.NFe().procNFe.nProt,
                                    processado.isEmpty() ? xml : processado);
            guarda.Commit();
            return;
        }
        semConsulta = consulta.XMotivo().isEmpty() ? QString::number(consulta.cStat()) : consulta.XMotivo();
    } catch (const std::exception& e) {
        semConsulta = textoDoErroCancelamento(e);
    }
    if (registrado) {
        qWarning("Cancelamento da NFC-e %s registrado; consulta sem confirmação: %s", qPrintable(chave),
                 qPrintable(semConsulta));
        return;
    }
    throw Exception(QStringLiteral("Erro:\r\n") +
                    (resposta.xMotivo.isEmpty() ? semConsulta : resposta.xMotivo));
}

void TServicoCancelamentoNFCe::EstornaVenda(int venda) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::TQuery pv(&banco);
    pv.SetSQL(QStringLiteral("select PV.*, PES.razao, ve.nome from VENDAS_MASTER PV\n"
                             "LEFT JOIN pessoa PES on PES.codigo= PV.id_cliente\n"
                             "LEFT JOIN vendedores ve on ve.codigo= PV.fk_vendedor\n"
                             "where\n"
                             "pv.codigo=:id"));
    pv.ParamByName(QStringLiteral("id")).SetAsInteger(venda);
    pv.Open();
    if (pv.IsEmpty() || pv.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C")) return;
    const bool tomouEstoque =
        pv.FieldByName(QStringLiteral("ESTOQUE_BAIXADO")).AsString() == QLatin1String("S");
    pv.Close();

    pos::TServicoLancaVenda(sessao_).EstornaFinanceiro(venda);
    pos::TServicoFinalizaVenda::MarcaVendaCancelada(banco, venda);

    data::TQuery itens(&banco);
    itens.SetSQL(QStringLiteral("select pv.*, pro.descricao produto, pro.unidade from VENDAS_DETALHE pv\n"
                                "LEFT JOIN produto pro on pro.codigo=pv.id_produto\n"
                                "WHERE\n"
                                "FKVENDA=:CODIGO\n"
                                "ORDER BY ITEM"));
    itens.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(venda);
    itens.Open();
    registers::TServicoEstoque estoque(sessao_);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int produto = itens.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
        const double qtd = itens.FieldByName(QStringLiteral("QTD")).AsFloat();
        if (const int serial = itens.FieldByName(QStringLiteral("ID_SERIAL")).AsInteger(); serial > 0)
            registers::EstornaSerial(sessao_, serial);
        // Service-order lines never took stock at the till.
        if (!tomouEstoque || itens.FieldByName(QStringLiteral("OS")).AsString() == QLatin1String("S"))
            continue;
        estoque.AtualizaEstoque(produto, qtd, 0, QStringLiteral("E"), QStringLiteral("R"));
        estoque.AtualizaComposicao(produto, qtd, 0, QStringLiteral("E"), QStringLiteral("R"));
        estoque.AtualizaGrade(produto, itens.FieldByName(QStringLiteral("FK_GRADE")).AsInteger(), qtd,
                              QStringLiteral("E"), 0);
    }
    guarda.Commit();
}

} // namespace qelt::nfce
