// The dataset events of the shared queries: how a new row is filled, when its key is
// drawn, which changes commit at once, which details follow a master and how the
// display-only fields are computed. A screen bound to one of these queries gets this
// behaviour without coding it.
#include "core/ServicoConfiguracoes.h"
#include "core/ServicoModelosEtiqueta.h"
#include "dados/Arredonda.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"

#include "platform/os/Os.h"
#include "registers/ServicoTransportadora.h"

#include <utility>

namespace qelt::core {

namespace {

using TEvento = data::TDataSet::TDataSetEvent;
using TValores = std::initializer_list<std::pair<const char*, QVariant>>;

// Runs f after whatever handler the event already has.
void Encadeia(TEvento& evento, TEvento f) {
    // The old handler is copied before the event is overwritten; capturing the event itself would
    // make the new handler call itself. Handlers therefore run in the order they were chained, and
    // an exception in one stops those after it. A later plain assignment to the event drops the
    // whole chain.
    TEvento antes = evento;
    evento = [antes, f](data::TDataSet& ds) {
        if (antes) antes(ds);
        f(ds);
    };
}

// Sets the columns in list order. An empty QVariant is passed on like any other value, which is
// how a default that is not known is left without content.
void Preenche(data::TDataSet& ds, TValores valores) {
    for (const auto& [campo, valor] : valores)
        ds.FieldByName(QLatin1String(campo)).SetValue(valor);
}

// Separates a new row from an edited one, so that a key is drawn only for the new row.
bool Inserindo(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert;
}

// True while the row has changes not yet posted, whether new or edited; used to save a master
// before a detail is added to it.
bool Editando(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

struct TSituacao {
    const char* codigo;
    const char* texto;
};
const TSituacao kSituacaoConta[] = {{"A", "ABERTO"}, {"F", "FECHADO"}};
const TSituacao kSituacaoOrcamento[] = {{"A", "ABERTO"}, {"F", "FECHADO"}, {"C", "CANCELADO"}};
const TSituacao kSituacaoMesa[] = {{"L", "LIVRE"}, {"O", "OCUPADA"}};

// N is deduced from the array, so tables of different lengths share this search. The match is
// exact: "C" gives "CANCELADO" for a quotation but an empty text for an account, whose table has
// no such code.
template <size_t N> QString Situacao(const TSituacao (&tabela)[N], const QString& codigo) {
    for (const TSituacao& s : tabela)
        if (codigo == QLatin1String(s.codigo)) return QString::fromUtf8(s.texto);
    return QString();
}

// The product column a label field prints, by the description chosen on the layout.
const std::pair<const char*, const char*> kCamposEtiqueta[] = {
    {"CÓDIGO", "FK_PRODUTO"},     {"DESCRIÇÃO", "DESCRICAO"}, {"CÓDIGO DE BARRA", "CODBARRA"},
    {"REFERÊNCIA", "REFERENCIA"}, {"PREÇO", "PR_VENDA"},      {"PREÇO ATACADO", "PRECO_ATACADO"},
    {"UNIDADE", "UNIDADE"},       {"GRUPO", "GRUPO"},         {"LOCALIZAÇÃO", "LOCALIZACAO"},
};

constexpr int kMaxCamposEtiqueta = 5;

} // namespace

// Zero stands for no company, so filters and new rows can use the result without checking first
// whether the company query is open.
int TDados::EmpresaAtual() const {
    if (!qryEmpresa.Active() || qryEmpresa.IsEmpty()) return 0;
    return qryEmpresa.FieldByName("CODIGO").AsInteger();
}

// Connections and texts come first, then the events; nothing is opened here, and parameters are
// bound by whoever opens a query. Run it once per object: a second call would chain the same
// handlers again, so a posted row would draw two keys and commit twice.
void TDados::preparaEventos() {
    // Other queries receive events further down without being in this list, such as qryEmpresa,
    // qryPessoas and qryCR; this loop leaves their connection alone.
    for (data::TQuery* q : {&qryFichaCliente,
                            &qryPlano,
                            &qryCP,
                            &qryCPPagamento,
                            &qryCRRecebimento,
                            &qryContasPagarDash,
                            &qryContasReceberDash,
                            &qryGrupo,
                            &qrySabores,
                            &qryEntregador,
                            &qryIdiomas,
                            &qryUnidade,
                            &qryFornecedor,
                            &qryVendedor,
                            &qryTransp,
                            &qryMotorista,
                            &qryVeiculos_cavalo,
                            &qryVeiculos_Reboque,
                            &qryOrcamento,
                            &qryItensO,
                            &qryProdutos,
                            &qryItensCad,
                            &qryItensNegativo,
                            &qryPesqProd,
                            &qryNFCE_M,
                            &QRYNFCE_D,
                            &qrySped_Config,
                            &qryXmlMaster,
                            &QryXmlDetail,
                            &qryXMLProduto,
                            &qryEtiqueta,
                            &qryEtq_Campos})
        q->SetConnection(&Conexao);

    // The LEFT JOIN keeps an account entry in the list even when its person is missing; RAZAO is
    // then null.
    qryFichaCliente.SetSQL(
        "SELECT C.*, P.RAZAO FROM PESSOA_CONTA C LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE "
        "WHERE C.FKCLIENTE = :FKCLIENTE ORDER BY C.CODIGO");
    qryPlano.SetSQL("SELECT * FROM PLANO where DESCRICAO LIKE :DESCRI and fkempresa=:id");
    qryCP.SetSQL("select Cp.*, pessoa.razao from cpagar CP left join pessoa on pessoa.codigo=cp.fkfornece "
                 "where cp.doc like :doc and cp.data between :data1 and :data2 and cp.fkempresa=:id "
                 "/*where*/ /*ordem*/");
    // The parameter has to be called CODIGO here and in qryCRRecebimento, because reabreDetalhe
    // below binds it by that name.
    qryCPPagamento.SetSQL("SELECT CP.* FROM CPPAGAMENTO CP WHERE cp.fkpagar=:CODIGO order by 1");
    qryCRRecebimento.SetSQL("SELECT CR.* FROM CRRECEBIMENTO CR WHERE cR.fkRECEBER=:CODIGO order by 1");
    qryContasPagarDash.SetSQL("SELECT CODIGO, VALOR FROM CPAGAR WHERE FKEMPRESA = :ID");
    qryContasReceberDash.SetSQL("SELECT CODIGO, VALOR FROM CRECEBER WHERE FKEMPRESA = :ID");
    qryGrupo.SetSQL("SELECT * FROM GRUPO ORDER BY DESCRICAO");
    qrySabores.SetSQL("SELECT * FROM SABORES ORDER BY DESCRICAO");
    qryEntregador.SetSQL("SELECT * FROM ENTREGADOR ORDER BY NOME");
    qryIdiomas.SetSQL("SELECT * FROM IDIOMAS ORDER BY DESCRICAO");
    qryIdiomas.LeituraComprometida = true; // read at each sign-in
    qryUnidade.SetSQL("SELECT * FROM UNIDADE ORDER BY CODIGO");
    qryFornecedor.SetSQL("SELECT * FROM PESSOA WHERE FORN = 'S' ORDER BY RAZAO");
    qryVendedor.SetSQL("SELECT * FROM VENDEDORES WHERE EMPRESA = :EMPRESA ORDER BY NOME");
    qryTransp.SetSQL("SELECT * FROM TRANSPORTADORA WHERE EMPRESA = :EMPRESA /*where*/ ORDER BY NOME");
    qryMotorista.SetSQL("SELECT * FROM TRANSPORTADORA_MOTORISTA WHERE FK_TRANSPORTADORA = :FK_TRANSPORTADORA "
                        "ORDER BY NOME");
    qryVeiculos_cavalo.SetSQL("SELECT * FROM VEICULOS_CAVALO ORDER BY PLACA");
    // LIKE lets the caller pass a plate for one tractor unit's trailers or "%" for those of every
    // plate.
    qryVeiculos_Reboque.SetSQL(
        "SELECT * FROM VEICULOS_REBOQUE WHERE PLACA_CAVALO LIKE :PLACA ORDER BY PLACA");
    qryOrcamento.SetSQL("SELECT O.*, V.NOME AS VENDEDOR, T.NOME AS TRANSPORTADORA FROM ORCAMENTO O "
                        "LEFT JOIN VENDEDORES V ON V.CODIGO = O.FK_VENDEDOR "
                        "LEFT JOIN TRANSPORTADORA T ON T.CODIGO = O.FK_TRANSPORTADORA "
                        "WHERE O.EMPRESA = :EMPRESA /*where*/ ORDER BY O.CODIGO DESC");
    qryItensO.SetSQL(
        "SELECT I.*, P.UNIDADE, P.CODBARRA FROM ORCAMENTO_ITEM I "
        "LEFT JOIN PRODUTO P ON P.CODIGO = I.FK_PRODUTO WHERE I.FK_ORCAMENTO = :CODIGO ORDER BY I.CODIGO");
    qryProdutos.SetSQL(
        "SELECT * FROM PRODUTO WHERE EMPRESA = :EMPRESA AND ATIVO = 'S' /*where*/ ORDER BY DESCRICAO");
    qryItensCad.SetSQL("SELECT COUNT(*) AS QTDE FROM PRODUTO WHERE EMPRESA = :EMPRESA AND ATIVO = 'S'");
    // Only stock strictly below zero is counted; a product with zero or null stock is left out.
    qryItensNegativo.SetSQL(
        "SELECT COUNT(*) AS QTDE FROM PRODUTO WHERE EMPRESA = :EMPRESA AND ATIVO = 'S' AND QTD_ATUAL < 0");
    // No WHERE comes before the mark in this text, so a condition put there must bring its own
    // WHERE, unlike in the queries above.
    qryPesqProd.SetSQL("SELECT * FROM PRODUTO /*where*/ ORDER BY DESCRICAO");
    qryNFCE_M.SetSQL("SELECT * FROM NFCE_MASTER WHERE FK_VENDA = :FK_VENDA");
    QRYNFCE_D.SetSQL(
        "SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON PRO.CODIGO=ND.ID_PRODUTO "
        "WHERE ND.FKVENDA=:NFE");
    qrySped_Config.SetSQL("SELECT * FROM SPED_CONFIG WHERE FK_EMPRESA = :EMPRESA");
    qryXmlMaster.SetSQL("SELECT * FROM XML_MASTER WHERE CODIGO = :CODIGO");
    // The two VIRTUAL_ columns carry the register's present description and barcode, which the
    // BeforePost handler below compares with the item's own. They are null while no product is
    // linked.
    QryXmlDetail.SetSQL("SELECT D.*, P.DESCRICAO AS VIRTUAL_DESCRICAO, P.CODBARRA AS VIRTUAL_BARRA "
                        "FROM XML_DETAIL D LEFT JOIN PRODUTO P ON P.CODIGO = D.FK_PRODUTO "
                        "WHERE D.FK_XML = :CODIGO ORDER BY D.ITEM");
    qryXMLProduto.SetSQL("SELECT * FROM XMLPRODUTO WHERE FORNECEDOR = :FORNECEDOR");

    // Commit after change.
    const auto confirma = [this](data::TDataSet&) { Conexao.CommitRetaining(); };
    // These queries commit after a post only; a deletion in them is not committed by this routine.
    // The commit is made on the shared connection, so other work pending there goes with it.
    for (data::TQuery* q :
         {&qryCP, &qryContasPagarDash, &qryCR, &qryContasReceberDash, &qryFPG, &qryGrupo, &qryEntregador,
          &qrySabores, &qryIdiomas, &qryPessoas, &qryPlano, &qryTransp, &qryVendedor, &qryXmlMaster})
        Encadeia(q->AfterPost, confirma);
    // Here deletions commit at once as well, so a removed row cannot be brought back by a later
    // rollback.
    for (data::TQuery* q : {&qryFichaCliente, &qryMotorista, &qryNFCE_M, &qryNFE_M, &qryParametro, &qryVersao,
                            &qryTelas, &QryXmlDetail, &qryXMLProduto}) {
        Encadeia(q->AfterPost, confirma);
        Encadeia(q->AfterDelete, confirma);
    }

    // Keys drawn when an inserted row is posted.
    const std::pair<data::TQuery*, const char*> chaves[] = {
        {&qryGrupo, "GRUPO"},           {&qryPessoas, "PESSOA"},
        {&qryTransp, "TRANSPORTADORA"}, {&qryMotorista, "TRANSPORTADORA_MOTORISTA"},
        {&qryNFCE_M, "NFCE_MASTER"},    {&QRYNFCE_D, "NFCE_DETALHE"},
        {&QryXmlDetail, "XML_DETAIL"},
    };
    for (const auto& [q, tabela] : chaves) {
        // The name is copied into a QString because the handler runs long after this loop and its
        // table of names are gone.
        const QString t = QLatin1String(tabela);
        UsaNumerador(*q, t, "CODIGO");
        // Drawing at post time means that an insert cancelled before posting takes no key here. An
        // edited row keeps the key it has.
        Encadeia(q->BeforePost, [this, t](data::TDataSet& ds) {
            if (Inserindo(ds)) ds.FieldByName("CODIGO").SetAsInteger(Numerador(t, "CODIGO", "N", "", ""));
        });
    }
    // Chained after the key handler, so CODIGO is already final when it is copied: a person posted
    // with key 57 and no reference gets "57". It runs for edits too, so clearing the reference
    // brings the code back.
    Encadeia(qryPessoas.BeforePost, [](data::TDataSet& ds) {
        if (ds.FieldByName("REFERENCIA").AsString().isEmpty())
            ds.FieldByName("REFERENCIA").SetAsString(ds.FieldByName("CODIGO").AsString());
    });

    // New-row defaults.
    qryConfig.OnNewRecord = [this](data::TDataSet& ds) {
        Preenche(ds, {{"EMPRESA", EmpresaAtual()},
                      {"UF", qryEmpresa.Active() ? qryEmpresa.FieldByName("UF").Value() : QVariant()}});
        // Applied last, so a service default for EMPRESA or UF would replace the value set just
        // above.
        for (const auto& [coluna, valor] : TServicoConfiguracoes::PadroesParametrosVenda())
            ds.FieldByName(coluna).SetValue(valor);
    };

    // Assigned, not chained, so it replaces an earlier handler. ID_UF and ID_CIDADE belong
    // together: the city code 1505502 begins with the state code 15, so a change to one needs the
    // other.
    qryEmpresa.OnNewRecord = [this](data::TDataSet& ds) {
        Preenche(ds, {{"ID_UF", 15},
                      {"ID_CIDADE", 1505502},
                      {"FUNDACAO", Contexto().Relogio().Hoje()},
                      {"USU_CAD", 0},
                      {"USU_ATU", 0},
                      {"CRT", 1},
                      {"CFOP", "5102"},
                      {"CSOSN", "102"},
                      {"CST_ICMS", "041"},
                      {"CST_ENTRADA", "07"},
                      {"CST_SAIDA", "07"},
                      {"CST_IPI", "53"},
                      {"ALIQ_ICMS", 0},
                      {"ALIQ_PIS", 0},
                      {"ALIQ_COF", 0},
                      {"ALIQ_IPI", 0},
                      {"OBSFISCO",
                       QStringLiteral("I - \"DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES "
                                      "NACIONAL\"; e II - \"NÃO GERA DIREITO A CRÉDITO FISCAL DE ISS E "
                                      "DE IPI\".")},
                      {"OBS_CARNE", QStringLiteral("OBRIGADO PELA PREFERÊNCIA!")},
                      {"ID_CAIXA_GERAL", 1},
                      {"ID_PLANO_VENDA", 2},
                      {"ID_PLANO_TRANSFERENCIA_C", 3},
                      {"ID_PLANO_TRANSFERENCIA_D", 4},
                      {"ID_PLANO_TAXA_CARTAO", 8},
                      {"ID_PLANO_CONTA_DEVOLUCAO", 9},
                      {"ID_PLA_CONTA_FICHA_CLI", 10},
                      {"ID_PLANO_CONTA_RETIRADA", 11},
                      {"LIMITE_DIARIO", 1},
                      {"PRAZO_MAXIMO", 1},
                      {"N_INICIAL_NFCE", 1},
                      {"N_INICIAL_NFE", 1},
                      {"EMPRESA_PADRAO", 1}});
        // These yes/no columns hold the letters "S" and "N" as text. A column missing from both
        // lists gets no value here, so a new flag has to be added to one of them.
        for (const char* c : {"BLOQUEAR_ESTOQUE_NEGATIVO", "IMP_F5", "IMP_F6", "MOSTRA_RESUMO_CAIXA",
                              "EXIBE_RESUMO_CAIXA", "USA_PDV", "CHECA_ESTOQUE_FISCAL", "CAIXA_RAPIDO"})
            ds.FieldByName(QLatin1String(c)).SetAsString("S");
        for (const char* c : {"RECOLHE_FCP", "CAIXA_UNICO", "BLOQUEAR_PRECO", "ENVIAR_EMAIL_NFE",
                              "LANCAR_CARTAO_CREDITO", "TABELA_PRECO", "EXCLUI_PDV", "DESCONTO_PROD_PROMO",
                              "RECIBO_VIAS", "TRANSPORTADORA", "VENDA_SEMENTE", "INFORMAR_GTIN"})
            ds.FieldByName(QLatin1String(c)).SetAsString("N");
    };
    // Runs on every post, edits included, so the state code follows the city last read.
    qryEmpresa.BeforePost = [](data::TDataSet& ds) {
        // a new company whose city was never read keeps its default state code
        const data::TField* uf = ds.FindField("VIRTUAL_ID_UF");
        // FindField is used because the virtual column may be absent from the query, in which case
        // the pointer is null and ID_UF stays as it was.
        if (uf && !uf->IsNull()) ds.FieldByName("ID_UF").SetValue(uf->Value());
    };

    qryPessoas.OnNewRecord = [this](data::TDataSet& ds) {
        // State and city are copied from the company as a first guess; without an open company row
        // they stay null.
        const bool temEmpresa = qryEmpresa.Active() && !qryEmpresa.IsEmpty();
        Preenche(ds, {{"CODIGO", Numerador("PESSOA", "CODIGO", "N", "", "")},
                      {"EMPRESA", EmpresaAtual()},
                      {"IE", QString()},
                      {"ISENTO", "2"},
                      {"LIMITE", 0},
                      {"SALARIO", 0},
                      {"UF", temEmpresa ? qryEmpresa.FieldByName("UF").Value() : QVariant()},
                      {"CODMUN", temEmpresa ? qryEmpresa.FieldByName("ID_CIDADE").Value() : QVariant()},
                      {"MUNICIPIO", temEmpresa ? qryEmpresa.FieldByName("CIDADE").Value() : QVariant()},
                      {"DT_CADASTRO", Contexto().Relogio().Hoje()}});
        // A new person starts as an active customer, and the other roles and restrictions start as
        // "N".
        for (const char* c : {"ATIVO", "CLI"})
            ds.FieldByName(QLatin1String(c)).SetAsString("S");
        for (const char* c : {"FORN", "FAB", "FUN", "ADM", "CCF", "SPC", "TRAN", "FATURA", "CHEQUE"})
            ds.FieldByName(QLatin1String(c)).SetAsString("N");
    };

    qryTerminal.OnNewRecord = [this](data::TDataSet& ds) {
        Preenche(ds, {{"EMPRESA", EmpresaAtual()},
                      {"MARGEM_ESQUERDA", 0.7},
                      {"MARGEM_DIREITA", 0.7},
                      {"MARGEM_INFERIOR", 0.7},
                      {"MARGEM_SUPERIOR", 0.7},
                      {"LARGURA_BOBINA", 302},
                      {"TAMANHO_FONTE", 8},
                      {"LINHAS_ENTRE_CUPOM", "5"},
                      {"ESPACO_ENTRE_LINHAS", "0"}});
    };

    // This query is not among those keyed at post time, so its number is drawn as soon as the row
    // is started; a cancelled insert has already used it.
    qryIdiomas.OnNewRecord = [this](data::TDataSet& ds) {
        ds.FieldByName("CODIGO").SetAsInteger(Numerador("IDIOMAS", "CODIGO", "N", "", ""));
    };
    qrySped_Config.OnNewRecord = [this](data::TDataSet& ds) {
        Preenche(ds, {{"FK_EMPRESA", EmpresaAtual()}, {"FK_USUARIO", idUsuario}});
    };
    qryMotorista.BeforeInsert = [this](data::TDataSet&) {
        // the carrier is saved by its register's rules before its driver can point at it
        if (Editando(qryTransp)) registers::TServicoTransportadora(SessaoAtual()).Gravar(qryTransp);
    };
    // BeforeInsert runs before OnNewRecord, so a carrier still being edited has gone through
    // Gravar by the time its CODIGO is copied here.
    qryMotorista.OnNewRecord = [this](data::TDataSet& ds) {
        ds.FieldByName("FK_TRANSPORTADORA").SetValue(qryTransp.FieldByName("CODIGO").Value());
    };
    // The trailer takes the plate of the current tractor unit, or null when that query is closed.
    qryVeiculos_Reboque.OnNewRecord = [this](data::TDataSet& ds) {
        Preenche(ds, {{"CODIGO", Numerador("VEICULOS_REBOQUE", "CODIGO", "N", "", "")},
                      {"PLACA_CAVALO", qryVeiculos_cavalo.Active()
                                           ? qryVeiculos_cavalo.FieldByName("PLACA").Value()
                                           : QVariant()}});
    };
    // The layout needs its number from the start, because the label fields copy it into
    // FK_ETIQUETAS.
    qryEtiqueta.OnNewRecord = [this](data::TDataSet& ds) {
        ds.FieldByName("CODIGO").SetAsInteger(Numerador("ETIQUETAS", "CODIGO", "N", "", ""));
    };

    // Label fields: at most five per layout, each printing a product column.
    qryEtq_Campos.BeforeInsert = [this](data::TDataSet& ds) {
        // The layout is saved before the limit is checked, so it stays saved even when the new
        // field is then refused.
        if (Editando(qryEtiqueta)) TServicoModelosEtiqueta(SessaoAtual()).GravaModelo(qryEtiqueta);
        // Checked before the row is added: with four fields the fifth is accepted, with five the
        // insert is stopped. EAbort is by convention the silent exception, which cancels the
        // action without an error message.
        if (ds.RecordCount() >= kMaxCamposEtiqueta) throw EAbort();
    };
    qryEtq_Campos.OnNewRecord = [this](data::TDataSet& ds) {
        Preenche(ds, {{"CODIGO", Numerador("ETIQUETA_CAMPOS", "CODIGO", "N", "", "")},
                      {"FK_ETIQUETAS", qryEtiqueta.FieldByName("CODIGO").Value()}});
    };
    // Turns the chosen description into a column name by exact match, so "PREÇO" gives PR_VENDA
    // and "PREÇO ATACADO" gives PRECO_ATACADO. A description not in the table leaves CAMPO as it
    // was. The texts have accents, hence the UTF-8 conversion.
    Encadeia(qryEtq_Campos.BeforePost, [](data::TDataSet& ds) {
        const QString descricao = ds.FieldByName("DESCRICAO").AsString();
        for (const auto& [d, campo] : kCamposEtiqueta)
            if (descricao == QString::fromUtf8(d)) ds.FieldByName("CAMPO").SetAsString(QLatin1String(campo));
    });

    // Details and lookups that follow.
    const auto reabreDetalhe = [](data::TQuery& detalhe, const data::TDataSet& mestre) {
        // The detail is closed first so that the new key takes effect when it is opened again.
        detalhe.Close();
        const data::TField* codigo = mestre.FindField("CODIGO");
        // A master with no rows or no CODIGO column binds 0, so the detail does not go on showing
        // the previous master's rows and still ends up open for the screen.
        if (codigo && !mestre.IsEmpty())
            detalhe.ParamByName("CODIGO").SetAsInteger(codigo->AsInteger());
        else
            detalhe.ParamByName("CODIGO").SetAsInteger(0);
        detalhe.Open();
    };
    // The payments follow the row that is current when the list opens. Only AfterOpen is set here,
    // so moving to another row does not run this handler.
    qryCP.AfterOpen = [this, reabreDetalhe](data::TDataSet& ds) { reabreDetalhe(qryCPPagamento, ds); };
    // Opening the dashboard list reloads the payments of the current row of qryCP, not those of
    // the dashboard's own row; the receivables below work the same way with qryCR.
    qryContasPagarDash.AfterOpen = [this, reabreDetalhe](data::TDataSet&) {
        reabreDetalhe(qryCPPagamento, qryCP);
    };
    qryCR.AfterOpen = [this, reabreDetalhe](data::TDataSet& ds) { reabreDetalhe(qryCRRecebimento, ds); };
    qryContasReceberDash.AfterOpen = [this, reabreDetalhe](data::TDataSet&) {
        reabreDetalhe(qryCRRecebimento, qryCR);
    };
    // Reopening makes groups, units and suppliers changed since the last opening appear. It also
    // happens when either of the two product counts is opened, and it moves the three lists back
    // to their first row.
    const auto reabreListas = [this](data::TDataSet&) {
        for (data::TQuery* q : {&qryGrupo, &qryUnidade, &qryFornecedor}) {
            q->Close();
            q->Open();
        }
    };
    for (data::TQuery* q : {&qryProdutos, &qryItensCad, &qryItensNegativo})
        q->BeforeOpen = reabreListas;
    qryItensO.BeforeOpen = [this](data::TDataSet&) {
        qryProd.Close();
        // The parameter is looked up first because the text of qryProd may not have it; a null
        // result just skips the filter.
        if (data::TParam* p = qryProd.FindParam("EMPRESA")) p->SetAsInteger(EmpresaAtual());
        qryProd.Open();
    };

    // Imported-item staging.
    QryXmlDetail.AfterOpen = [this](data::TDataSet& ds) {
        qryPesqProd.Close();
        qryPesqProd.Open();
        // Total units are packs times units per pack, rounded to three places: EMBALAGEM 12 and
        // QUANT_S 2.5 give 30. Writing QTD_TOTAL then sets off that field's own handler, which
        // works out the unit price.
        const auto total = [](data::TField& f) {
            data::TDataSet& d = f.DataSet();
            d.FieldByName("QTD_TOTAL")
                .SetAsFloat(core::TBRound(
                    d.FieldByName("EMBALAGEM").AsFloat() * d.FieldByName("QUANT_S").AsFloat(), 3));
        };
        // Attached after opening, when the field objects are there to receive them. They are
        // assigned, not chained, so reopening the query does not pile up copies.
        ds.FieldByName("QUANT_S").OnChange = total;
        ds.FieldByName("EMBALAGEM").OnChange = total;
        ds.FieldByName("QTD_TOTAL").OnChange = [](data::TField& f) {
            const double qtd = f.AsFloat();
            // With VL_ITEM 90 and a total of 30 the unit price becomes 3. A zero or negative total
            // leaves PRECO_S as it was, which also avoids dividing by zero.
            if (qtd > 0)
                f.DataSet().FieldByName("PRECO_S").SetAsFloat(f.DataSet().FieldByName("VL_ITEM").AsFloat() /
                                                              qtd);
        };
    };
    // An item with no group is offered the group of the last item posted: after one is saved with
    // group 4, the next ungrouped item opened for editing starts with 4. A group already set is
    // kept.
    QryXmlDetail.AfterEdit = [this](data::TDataSet& ds) {
        if (ds.FieldByName("FK_GRUPO").IsNull()) ds.FieldByName("FK_GRUPO").SetAsInteger(vCodGrupo);
    };
    Encadeia(QryXmlDetail.AfterPost,
             [this](data::TDataSet& ds) { vCodGrupo = ds.FieldByName("FK_GRUPO").AsInteger(); });
    Encadeia(QryXmlDetail.BeforePost, [](data::TDataSet& ds) {
        // One match is enough, the description or the barcode, to mark the item "N"; only when
        // both differ does it get "S". The comparison is exact, so a difference in case or spacing
        // counts.
        const bool confere =
            ds.FieldByName("DESCRICAO_LOCAL").AsString() == ds.FieldByName("VIRTUAL_DESCRICAO").AsString() ||
            ds.FieldByName("CODBARRA").AsString() == ds.FieldByName("VIRTUAL_BARRA").AsString();
        ds.FieldByName("CHECAR").SetAsString(confere ? "N" : "S");
    });

    // Display fields.
    qryContas.AddCalculatedField("VIRTUAL_SITUACAO", QMetaType::fromType<QString>());
    qryContas.OnCalcFields = [](data::TDataSet& ds) {
        ds.FieldByName("VIRTUAL_SITUACAO")
            .SetAsString(Situacao(kSituacaoConta, ds.FieldByName("SITUACAO").AsString()));
    };
    qryOrcamento.AddCalculatedField("VIRTUAL_SITUACAO", QMetaType::fromType<QString>());
    qryOrcamento.OnCalcFields = [](data::TDataSet& ds) {
        ds.FieldByName("VIRTUAL_SITUACAO")
            .SetAsString(Situacao(kSituacaoOrcamento, ds.FieldByName("SITUACAO").AsString()));
    };
    const std::pair<data::TQuery*, const char*> mesas[] = {{&qryMesas, "VIRTUAL_MESA"},
                                                           {&qryQuartos, "VIRTUAL_QUARTO"}};
    for (const auto& [q, campo] : mesas) {
        // Name and prefix are captured by value, giving tables and rooms their own copies in what
        // is otherwise one handler.
        const QString nome = QLatin1String(campo);
        const QString prefixo = q == &qryMesas ? QStringLiteral("MESA ") : QStringLiteral("AP ");
        q->AddCalculatedField("VIRTUAL_SITUACAO", QMetaType::fromType<QString>());
        q->AddCalculatedField(nome, QMetaType::fromType<QString>());
        q->OnCalcFields = [nome, prefixo](data::TDataSet& ds) {
            ds.FieldByName("VIRTUAL_SITUACAO")
                .SetAsString(Situacao(kSituacaoMesa, ds.FieldByName("SITUACAO").AsString()));
            const int codigo = ds.FieldByName("CODIGO").AsInteger();
            // a table the user renamed shows its name; a generated one the numbered form
            const QString descricao = ds.FieldByName("DESCRICAO").AsString().trimmed();
            // The prefix also tells tables from rooms, so a room never shows its description. For
            // table 7 the description "MESA 7" counts as generated and "VARANDA" as a name given
            // by the user.
            const bool renomeada = prefixo == QLatin1String("MESA ") && !descricao.isEmpty() &&
                                   descricao != prefixo + QString::number(codigo);
            // The code is padded with zeros to three digits, so 7 shows as "MESA 007" or "AP 007";
            // a longer code such as 1234 is shown whole.
            ds.FieldByName(nome).SetAsString(
                renomeada ? descricao : prefixo + QStringLiteral("%1").arg(codigo, 3, 10, QChar('0')));
        };
    }

    // Payment forms.
    Encadeia(qryFPG.BeforePost, [](data::TDataSet& ds) {
        // Only null is replaced; a zero typed by the user stays, in the number of instalments too.
        if (ds.FieldByName("INTERVALO").IsNull()) ds.FieldByName("INTERVALO").SetAsInteger(0);
        if (ds.FieldByName("PARCELAS").IsNull()) ds.FieldByName("PARCELAS").SetAsInteger(1);
        // DIAS is a copy of INTERVALO and is rewritten on every post, so a value set directly in
        // it is lost. The copy comes after the default above, so a blank interval gives 0 in both
        // columns.
        ds.FieldByName("DIAS").SetValue(ds.FieldByName("INTERVALO").Value());
    });
}

} // namespace qelt::core
