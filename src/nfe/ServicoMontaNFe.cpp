/*
 * Turns a stored note into an NF-e inside the given component. TServicoMontaNFe::MontaNFe first
 * refuses notes that hold a service, then has LeNota gather the note and its related rows, and
 * hands them to the free MontaNFe, which calls the fiscal-document builder. ConfiguraMontagemNFe
 * is a separate step that the class does not run by itself; it works on the same data LeNota
 * returns.
 */
#include "nfe/ServicoMontaNFe.h"

#include "core/ServicoConsultas.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Query.h"

namespace qelt::nfe {

namespace {

std::vector<TLinhaNFe> linhasMontagem(data::TConnection& c, const QString& sql, const QVariantMap& params) {
    return LinhasNFe(c, sql, params);
}

// A read that finds nothing gives an empty row instead of raising, so callers test a column with
// Tem to learn whether the record exists.
TLinhaNFe primeiraMontagem(data::TConnection& c, const QString& sql, const QVariantMap& params = {}) {
    const auto r = linhasMontagem(c, sql, params);
    return r.empty() ? TLinhaNFe() : r.front();
}

} // namespace

QString ConfiguraMontagemNFe(fiscal::nfe::TVizeNFe& comp, const TDadosMontagem& d) {
    namespace fn = qelt::fiscal::nfe;
    if (!d.Config.Tem("EMPRESA")) return QStringLiteral("Configure os parametros para emissão da NF-e!");
    if (d.Config.I("FORMAEMISSAO") != 0 && d.Nota.S("SITUACAO") == "7")
        return QStringLiteral("Nota já foi transmitida em modo de CONTINGÊNCIA!!!");
    fn::TGeralConfNFe& geral = comp.Configuracoes().Geral();
    geral.SetModeloDF(fn::moNFe);
    const QVariant versao = d.Config.V("VERSAONFE");
    // The value is cast to the enum, so it must lie between 0 and ve400. A null or out-of-range
    // setting leaves the component's version as it was, without an error.
    if (!versao.isNull() && versao.toInt() >= 0 && versao.toInt() <= int(fn::ve400))
        geral.SetVersaoDF(static_cast<fn::TpcnVersaoDF>(versao.toInt()));
    return {};
}

QString MontaNFe(fiscal::nfe::TVizeNFe& comp, const TDadosMontagem& d, const TOpcoesMontagem& op) {
    try {
        return dfe::MontaNFe(comp, d, op);
    } catch (const dfe::EMontagemNFe& e) {
        // The builder's exception stays nested in the ENFe, so its cause can still be reached.
        // Exceptions of other types pass through unchanged.
        std::throw_with_nested(ENFe({}, {}, e));
    }
}

QString MensagemServicoNFe(int produto, const QString& descricao) {
    return QStringLiteral("O produto %1 - %2 é um serviço: esta NF-e não o leva como mercadoria. Um serviço "
                          "na NF-e pede o CFOP 5933/6933 e o grupo do ISSQN com as configurações municipais "
                          "da empresa, que este sistema não guarda; fature o serviço pela nota de serviço do "
                          "município e deixe na NF-e só os produtos.")
        .arg(produto)
        .arg(descricao.trimmed());
}

// Reports one service product, the one on the lowest ITEM. The inner join skips items whose
// product row does not exist, so they do not stop the note here.
void RecusaServicoNFe(data::TConnection& banco, int nota) {
    const QVariantMap p =
        data::ExecRow(banco,
                      "SELECT FIRST 1 P.CODIGO, P.DESCRICAO FROM NFE_DETALHE D JOIN PRODUTO P "
                      "ON P.CODIGO = D.ID_PRODUTO WHERE D.FKNFE = :N AND P.SERVICO = 'S' "
                      "ORDER BY D.ITEM",
                      {{"N", nota}});
    if (!p.isEmpty())
        throw ENFe(MensagemServicoNFe(p.value("CODIGO").toInt(), p.value("DESCRICAO").toString()));
}

TDadosMontagem TServicoMontaNFe::LeNota(int codigo) {
    data::TConnection& c = sessao_.Banco();
    TDadosMontagem d;
    d.Nota = primeiraMontagem(c, "SELECT * FROM NFE_MASTER WHERE CODIGO = :C", {{"C", codigo}});
    if (!d.Nota.Tem("CODIGO")) throw ENFe(QStringLiteral("Nota não encontrada!"));
    // The company comes from the note, not from the session, so settings and product data match
    // the note's issuer.
    const QVariant empresa = d.Nota.V("FKEMPRESA");
    d.DescricaoCfop =
        primeiraMontagem(c, "SELECT DESCRICAO FROM CFOP WHERE CODIGO = :C", {{"C", d.Nota.V("CFOP")}})
            .S("DESCRICAO");
    // The product is joined three times under different conditions: PA must be active and of the
    // note's company, PC must be active, PO may be any. An inactive product therefore still gives
    // its ORIGEM while the PA and PC columns come back null. Left joins keep the item in the
    // result in each case.
    d.Itens = linhasMontagem(
        c,
        "SELECT D.*, PA.DESCRICAO AS P_DESCRICAO, PA.REDUCAO_BASE AS P_REDUCAO, PA.MVA AS P_MVA, PA.FCP AS "
        "P_FCP, "
        "PA.GLP AS P_GLP, PA.GNN AS P_GNN, PA.GNI AS P_GNI, PC.CEST AS P_CEST, PO.ORIGEM AS P_ORIGEM FROM "
        "NFE_DETALHE D "
        "LEFT JOIN PRODUTO PA ON PA.CODIGO = D.ID_PRODUTO AND PA.ATIVO = 'S' AND PA.EMPRESA = :E "
        "LEFT JOIN PRODUTO PC ON PC.CODIGO = D.ID_PRODUTO AND PC.ATIVO = 'S' "
        "LEFT JOIN PRODUTO PO ON PO.CODIGO = D.ID_PRODUTO WHERE D.FKNFE = :N ORDER BY D.ITEM",
        {{"N", codigo}, {"E", empresa}});
    for (const auto& r : linhasMontagem(
             c, "SELECT REFERENCIA FROM NFE_REFERENCIA WHERE FK_NFE = :N ORDER BY CODIGO", {{"N", codigo}}))
        d.Referencias << r.S("REFERENCIA");
    d.Faturas =
        linhasMontagem(c, "SELECT * FROM NFE_FATURA WHERE FKNFE = :N ORDER BY CODIGO", {{"N", codigo}});
    for (const auto& r :
         linhasMontagem(c, "SELECT CNPJ FROM NFE_AUTXML WHERE FKNFE = :N ORDER BY CODIGO", {{"N", codigo}}))
        d.Autorizados << r.S("CNPJ");
    d.Empresa = primeiraMontagem(c, "SELECT * FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}});
    d.Config = primeiraMontagem(c, "SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", empresa}});
    d.Cliente =
        primeiraMontagem(c, "SELECT * FROM PESSOA WHERE CODIGO = :C", {{"C", d.Nota.V("ID_CLIENTE")}});
    d.Transportadora = primeiraMontagem(c, "SELECT * FROM TRANSPORTADORA WHERE CODIGO = :C",
                                        {{"C", d.Nota.V("ID_TRANSPORTADOR")}});
    d.RespTec = primeiraMontagem(c, "SELECT FIRST 1 * FROM RESPONSAVEL_TECNICO ORDER BY CODIGO");
    // The lambda holds a shared pointer because the returned data, and the rate lookup inside it,
    // outlive this method.
    auto consultas = std::make_shared<core::TServicoConsultas>(sessao_);
    d.BuscaIcms = [consultas](const QString& o, const QString& de) { return consultas->BuscaIcms(o, de); };
    return d;
}

QString TServicoMontaNFe::MontaNFe(fiscal::nfe::TVizeNFe& comp, int codigo, const TOpcoesMontagem& op) {
    RecusaServicoNFe(sessao_.Banco(), codigo);
    // Works on a copy, so the caller's options keep their empty clock; a time the caller did set
    // is respected.
    TOpcoesMontagem comRelogio = op;
    if (!comRelogio.Agora.isValid()) comRelogio.Agora = sessao_.Agora();
    // The nfe:: prefix is needed: inside this method the bare name would find the member MontaNFe
    // and not the free function.
    return nfe::MontaNFe(comp, LeNota(codigo), comRelogio);
}

} // namespace qelt::nfe
