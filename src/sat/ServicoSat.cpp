#include "sat/ServicoSat.h"

#include "dfe/LinhasNFCe.h"
#include "fiscal/sat/Integrador.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Query.h"

#include <QRegularExpression>
#include <array>
#include <utility>

namespace qelt::sat {

namespace {

using fiscal::sat::TVizeSAT;

QString TextoSat(const data::TDataSet& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? QString() : f.AsString();
}

double NumeroSat(const data::TDataSet& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? 0.0 : f.AsFloat();
}

int InteiroSat(const data::TDataSet& q, const char* coluna) {
    const data::TField& f = q.FieldByName(QLatin1String(coluna));
    return f.IsNull() ? 0 : f.AsInteger();
}

// The column a search or a sort reads, by its index in the coupon grid.
struct TColunaSat {
    const char* busca; // "begins with" column, null where none
    const char* ordem; // ORDER BY list; the direction goes after the last
};
constexpr std::array<TColunaSat, 10> kColunasSat{{
    {"M.SERIE", "M.SERIE, M.SAT_NUMERO_CFE"},
    {"M.SAT_NUMERO_CFE", "M.SERIE, M.SAT_NUMERO_CFE"},
    {nullptr, "M.DATA_EMISSAO"},
    {"M.CHAVE", "M.CHAVE"},
    {"M.PROTOCOLO", "M.PROTOCOLO"},
    {"M.CPF_NOTA", "M.CPF_NOTA"},
    {"CT.DESCRICAO", "CT.DESCRICAO"},
    {"U.LOGIN", "M.SERIE, U.LOGIN"},
    {"V.NOME", "M.SERIE, V.NOME"},
    {nullptr, "M.SERIE, M.TOTAL"},
}};

QString MensagemItemSat(const QString& inicio, const QString& codigo, const QString& meio, int produto,
                        const QString& descricao) {
    return inicio + u'"' + codigo + u'"' + meio + u'"' + QString::number(produto) + QStringLiteral(" - ") +
           descricao + u'"';
}

} // namespace

QString LimpaDocumento(const QString& texto) {
    static const QRegularExpression kSeparadores(QStringLiteral("[ (),\\-./]"));
    return QString(texto).remove(kSeparadores);
}

TServicoSat::TServicoSat(core::TSessao sessao, std::function<QString(const QString&)> decifra)
    : sessao_(std::move(sessao)), decifra_(std::move(decifra)) {}

QVariant TServicoSat::valor(const QString& sql, const QVariantMap& params) const {
    return data::ExecScalar(sessao_.Banco(), sql, params);
}

bool TServicoSat::TerminalCadastrado() const {
    return valor(QStringLiteral("SELECT COUNT(*) FROM VENDAS_TERMINAIS WHERE NOME = :NOME"),
                 {{QStringLiteral("NOME"), sessao_.Terminal}})
               .toInt() > 0;
}

TConfigSat TServicoSat::LeConfiguracao() const {
    TConfigSat c;
    data::TQuery p(&sessao_.Banco());
    p.SetSQL(QStringLiteral("SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"));
    p.ParamByName(QStringLiteral("ID")).SetAsInteger(sessao_.Empresa);
    p.Open();
    if (p.IsEmpty())
        throw ESat(QStringLiteral("Módulo DF-e ainda não foi configurado, impossível continuar!"));
    c.CFE_VERSAO = TextoSat(p, "CFE_VERSAO");
    c.AMBIENTE = InteiroSat(p, "AMBIENTE");
    c.TIPO_APLICATIVO = TextoSat(p, "TIPO_APLICATIVO");
    c.PASTA_CFE_SCHEMA = TextoSat(p, "PASTA_CFE_SCHEMA");
    c.PASTA_CFE_VENDA = TextoSat(p, "PASTA_CFE_VENDA");
    c.PASTA_CFE_CANCELAMENTO = TextoSat(p, "PASTA_CFE_CANCELAMENTO");
    c.PASTA_CFE_ENVIO = TextoSat(p, "PASTA_CFE_ENVIO");
    c.MFE_INPUT = TextoSat(p, "MFE_INPUT");
    c.MFE_OUTPUT = TextoSat(p, "MFE_OUTPUT");
    c.LOGOMARCA = TextoSat(p, "LOGOMARCA");
    c.CLIENTE_PADRAO = InteiroSat(p, "CLIENTE_PADRAO");

    // the computer name is a value, never SQL text
    data::TQuery t(&sessao_.Banco());
    t.SetSQL(QStringLiteral("SELECT * FROM VENDAS_TERMINAIS WHERE NOME = :NOME ORDER BY NOME"));
    t.ParamByName(QStringLiteral("NOME")).SetAsString(sessao_.Terminal);
    t.Open();
    c.TerminalExiste = !t.IsEmpty();
    if (c.TerminalExiste) {
        c.TIPO_SAT_DLL = TextoSat(t, "TIPO_SAT_DLL");
        c.CAMINHO_SAT_DLL = TextoSat(t, "CAMINHO_SAT_DLL");
        c.MODELO_SAT_DLL = TextoSat(t, "MODELO_SAT_DLL");
        c.TIPOIMPRESSORA = TextoSat(t, "TIPOIMPRESSORA");
        c.PORTA = TextoSat(t, "PORTA");
        c.VELOCIDADE = TextoSat(t, "VELOCIDADE");
        c.MODELO = TextoSat(t, "MODELO");
        c.COLUNAS = TextoSat(t, "COLUNAS");
        c.ESPACO_ENTRE_LINHAS = InteiroSat(t, "ESPACO_ENTRE_LINHAS");
        c.LINHAS_ENTRE_CUPOM = InteiroSat(t, "LINHAS_ENTRE_CUPOM");
        c.MARGEM_DIREITA = NumeroSat(t, "MARGEM_DIREITA");
        c.MARGEM_ESQUERDA = NumeroSat(t, "MARGEM_ESQUERDA");
        c.MARGEM_INFERIOR = NumeroSat(t, "MARGEM_INFERIOR");
        c.MARGEM_SUPERIOR = NumeroSat(t, "MARGEM_SUPERIOR");
    }

    data::TQuery e(&sessao_.Banco());
    e.SetSQL(QStringLiteral("SELECT CNPJ, IE, IM, CRT, SITE, EMAIL FROM EMPRESA WHERE CODIGO = :ID"));
    e.ParamByName(QStringLiteral("ID")).SetAsInteger(sessao_.Empresa);
    e.Open();
    if (!e.IsEmpty()) {
        c.CNPJ = TextoSat(e, "CNPJ");
        c.IE = TextoSat(e, "IE");
        c.IM = TextoSat(e, "IM");
        c.CRT = TextoSat(e, "CRT").trimmed().toInt();
        c.SITE = TextoSat(e, "SITE");
        c.EMAIL = TextoSat(e, "EMAIL");
    }
    data::TQuery s(&sessao_.Banco());
    s.SetSQL(QStringLiteral("SELECT FIRST 1 CNPJ, EMPRESA FROM CONFIG"));
    s.Open();
    if (!s.IsEmpty()) {
        c.ConfigCNPJ = TextoSat(s, "CNPJ");
        c.ConfigEMPRESA = TextoSat(s, "EMPRESA");
    }
    return c;
}

QByteArray TServicoSat::CodigoAtivacao() const {
    const QString v =
        valor(QStringLiteral("SELECT CODIGO_ATIVACAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"),
              {{QStringLiteral("ID"), sessao_.Empresa}})
            .toString();
    return (decifra_ ? decifra_(v) : v).toLatin1();
}

QByteArray TServicoSat::AssinaturaAC() const {
    const QString v =
        valor(QStringLiteral("SELECT CODIGO_VINCULACAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"),
              {{QStringLiteral("ID"), sessao_.Empresa}})
            .toString();
    return (decifra_ ? decifra_(v) : v).toLatin1();
}

QString TServicoSat::ChaveAcessoValidador() const {
    const QString v =
        valor(QStringLiteral("SELECT CHAVE_ACESSO_MFE FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"),
              {{QStringLiteral("ID"), sessao_.Empresa}})
            .toString();
    return decifra_ ? decifra_(v) : v;
}

QString TServicoSat::ChaveAcessoValidadorTeste() const {
    return valor(QStringLiteral("SELECT MFE_CHAVE_ACESSO FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"),
                 {{QStringLiteral("ID"), sessao_.Empresa}})
        .toString()
        .trimmed();
}

void TServicoSat::AplicaConfiguracao(TVizeSAT& sat, const TConfigSat& cfg, int idCaixa,
                                     fiscal::TVizeIntegrador* integrador) {
    using namespace fiscal::sat;
    const QString& tipo = cfg.TIPO_SAT_DLL;
    const bool mfe = tipo == QLatin1String("mfe_Integrador_XML");
    // the component takes the MF-e model only with an integrator attached
    if (mfe) sat.SetIntegrador(integrador);
    if (tipo == QLatin1String("satNenhum"))
        sat.SetModelo(satNenhum);
    else if (tipo == QLatin1String("satDinamico_cdecl"))
        sat.SetModelo(satDinamico_cdecl);
    else if (tipo == QLatin1String("satDinamico_stdcall"))
        sat.SetModelo(satDinamico_stdcall);
    else if (mfe)
        sat.SetModelo(mfe_Integrador_XML);
    sat.SetNomeDLL(cfg.CAMINHO_SAT_DLL);

    sat.Config.ide_numeroCaixa = idCaixa;
    sat.Config.ide_CNPJ = LimpaDocumento(cfg.ConfigCNPJ);
    sat.Config.emit_CNPJ = LimpaDocumento(cfg.CNPJ);
    sat.Config.emit_IE = LimpaDocumento(cfg.IE);
    sat.Config.emit_IM = LimpaDocumento(cfg.IM);
    sat.Config.emit_cRegTribISSQN = fiscal::RTISSMicroempresaMunicipal;
    sat.Config.emit_indRatISSQN = fiscal::irSim;
    sat.Config.PaginaDeCodigo = 0;
    bool ok = false;
    const double versao = cfg.CFE_VERSAO.trimmed().replace(u',', u'.').toDouble(&ok);
    sat.Config.infCFe_versaoDadosEnt = ok ? versao : 0.07;
    sat.Config.ide_tpAmb = cfg.AMBIENTE == 0 ? fiscal::taProducao : fiscal::taHomologacao;
    if (cfg.TIPO_APLICATIVO == QLatin1String("S") && cfg.MODELO_SAT_DLL.startsWith(u'S')) {
        sat.Config.ide_CNPJ = QStringLiteral("11111111111111");
        sat.Config.emit_CNPJ = QStringLiteral("11111111111111");
        sat.Config.emit_IE = QStringLiteral("111111111111");
    }
    if (cfg.CRT == 1 || cfg.CRT == 2)
        sat.Config.emit_cRegTrib = fiscal::RTSimplesNacional;
    else if (cfg.CRT == 3)
        sat.Config.emit_cRegTrib = fiscal::RTRegimeNormal;
    sat.Config.ArqSchema = cfg.PASTA_CFE_SCHEMA;
    sat.ConfigArquivos.SetPastaCFeVenda(cfg.PASTA_CFE_VENDA);
    sat.ConfigArquivos.SetPastaCFeCancelamento(cfg.PASTA_CFE_CANCELAMENTO);
    sat.ConfigArquivos.SetPastaEnvio(cfg.PASTA_CFE_ENVIO);
    if (mfe && integrador) {
        integrador->SetPastaInput(cfg.MFE_INPUT);
        integrador->SetPastaOutput(cfg.MFE_OUTPUT);
        integrador->SetTimeout(10);
    } else if (!mfe) {
        sat.SetIntegrador(nullptr);
    }
}

QString TServicoSat::SqlLista() {
    return QStringLiteral(
        "SELECT M.*, P.RAZAO, P.EMAIL1, CT.DESCRICAO AS CAIXA, V.NOME AS VENDEDOR, U.LOGIN, "
        "CASE M.SITUACAO WHEN 'T' THEN 'TRANSMITIDO' WHEN 'C' THEN 'CANCELADO' WHEN 'G' THEN 'GRAVADO' "
        "WHEN 'O' THEN 'CONTINGÊNCIA' END AS VIRTUAL_SITUACAO "
        "FROM NFCE_MASTER M "
        "LEFT JOIN PESSOA P ON P.CODIGO = M.ID_CLIENTE "
        "LEFT JOIN CONTAS CT ON CT.CODIGO = M.FK_CAIXA "
        "LEFT JOIN VENDEDORES V ON V.CODIGO = M.FK_VENDEDOR "
        "LEFT JOIN USUARIOS U ON U.CODIGO = M.FK_USUARIO "
        "WHERE M.CODIGO > 0 /*where*/");
}

QString TServicoSat::CondicoesLista(const TFiltroSat& f, QVariantMap& params) const {
    const int idx = f.idx >= 0 && f.idx < int(kColunasSat.size()) ? f.idx : 0;
    QString w = QStringLiteral(" AND M.FKEMPRESA = :EMPRESA AND M.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2");
    params.insert(QStringLiteral("EMPRESA"), sessao_.Empresa);
    params.insert(QStringLiteral("DATA1"), f.Inicio);
    params.insert(QStringLiteral("DATA2"), f.Fim);
    const QString texto = f.Texto.trimmed();
    if (!texto.isEmpty()) {
        if (idx == 9) {
            bool ok = false;
            const double minimo = QString(texto).replace(u',', u'.').toDouble(&ok);
            // a text that is no number finds nothing rather than everything
            w += ok ? QStringLiteral(" AND M.TOTAL >= :BUSCA") : QStringLiteral(" AND 1 = 0");
            if (ok) params.insert(QStringLiteral("BUSCA"), minimo);
        } else if (kColunasSat[idx].busca) {
            w += QStringLiteral(" AND ") + QLatin1String(kColunasSat[idx].busca) +
                 QStringLiteral(" LIKE :BUSCA");
            params.insert(QStringLiteral("BUSCA"), texto + u'%');
        }
    }
    w += QStringLiteral(" AND M.SITUACAO = :SITUACAO");
    params.insert(QStringLiteral("SITUACAO"), QString(f.Situacao));
    w += QStringLiteral(" ORDER BY ") + QLatin1String(kColunasSat[idx].ordem) +
         (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return w;
}

void TServicoSat::VerificaStatus(TVizeSAT& sat) {
    QString r = sat.ConsultarSAT();
    if (!r.contains(QLatin1String("8000"))) {
        r = sat.ConsultarSAT();
        throw ESat(r);
    }
}

QString TServicoSat::Situacao(int codigo) const {
    return valor(QStringLiteral("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = :C"),
                 {{QStringLiteral("C"), codigo}})
        .toString();
}

QString TServicoSat::XmlImpressao(int codigo, bool* cancelado) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT SITUACAO, XML, XML_CANCELAMENTO FROM NFCE_MASTER WHERE CODIGO = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsInteger(codigo);
    q.Open();
    if (q.IsEmpty()) throw ESat(QStringLiteral("Nenhum CF-e selecionado!"));
    const bool c = TextoSat(q, "SITUACAO") == QLatin1String("C");
    if (cancelado) *cancelado = c;
    return TextoSat(q, c ? "XML_CANCELAMENTO" : "XML");
}

void TServicoSat::GravaRetornoSAT(int codigo, const QString& chave, const QDateTime& emissao,
                                  const QString& xml, const QString& protocolo, int nCFe,
                                  int nserieSAT) const {
    data::TTransactionGuard g(sessao_.Banco());
    dfe::GravaRetornoCFe(sessao_.Banco(), codigo, chave, emissao, xml, protocolo, nCFe, nserieSAT);
    g.Commit();
}

void TServicoSat::PreencheCFe(TVizeSAT& sat, int codigo) const {
    using namespace fiscal;
    data::TConnection& db = sessao_.Banco();
    data::TQuery m(&db);
    m.SetSQL(QStringLiteral("SELECT * FROM NFCE_MASTER WHERE CODIGO = :ID"));
    m.ParamByName(QStringLiteral("ID")).SetAsInteger(codigo);
    m.Open();
    if (m.IsEmpty()) throw ESat(QStringLiteral("Nenhum CF-e selecionado!"));
    data::TQuery d(&db);
    d.SetSQL(QStringLiteral("SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                            "PRO.CODIGO = ND.ID_PRODUTO WHERE ND.FKVENDA = :NFE ORDER BY ND.CODIGO"));
    d.ParamByName(QStringLiteral("NFE")).SetAsInteger(codigo);
    d.Open();
    // the previous CF-e must never go out under this row
    if (d.IsEmpty())
        throw ESat(
            QStringLiteral("Não Existe Produto Cadastrado Para Venda!\rVá na tela cadastro de produtos\r "
                           "e marque a opção Permitir Venda"));
    data::TQuery pg(&db);
    pg.SetSQL(QStringLiteral(
        "SELECT F.VALOR, FP.TIPO FROM VENDAS_FPG F JOIN FORMA_PAGAMENTO FP ON "
        "FP.CODIGO = F.ID_FORMA AND FP.ATIVO = 'S' WHERE F.VENDAS_MASTER = :V ORDER BY F.CODIGO"));
    pg.ParamByName(QStringLiteral("V")).SetAsInteger(InteiroSat(m, "FK_VENDA"));
    pg.Open();

    sat.InicializaCFe();
    cfe::TCFe& c = sat.CFe;
    c.ide.numeroCaixa = InteiroSat(m, "FK_CAIXA");
    const int clientePadrao =
        valor(QStringLiteral("SELECT CLIENTE_PADRAO FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"),
              {{QStringLiteral("ID"), sessao_.Empresa}})
            .toInt();
    const QString cpf = LimpaDocumento(TextoSat(m, "CPF_NOTA"));
    if (InteiroSat(m, "ID_CLIENTE") == clientePadrao) {
        c.Dest.CNPJCPF = cpf.size() < 9 ? QString() : cpf;
        c.Dest.xNome = QStringLiteral("CONSUMIDOR FINAL");
    } else {
        c.Dest.CNPJCPF = cpf;
        c.Dest.xNome = valor(QStringLiteral("SELECT RAZAO FROM PESSOA WHERE CODIGO = :ID"),
                             {{QStringLiteral("ID"), InteiroSat(m, "ID_CLIENTE")}})
                           .toString();
    }
    c.Entrega = {};

    const bool normal = sat.Config.emit_cRegTrib == RTRegimeNormal;
    static const QRegularExpression kNaoDigito(QStringLiteral("\\D"));
    int n = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        cfe::TDetCollectionItem& it = *c.Det.New();
        it.nItem = ++n;
        const int produto = InteiroSat(d, "ID_PRODUTO");
        const QString descricao = TextoSat(d, "DESCRICAO");
        const QString ean = TextoSat(d, "COD_BARRA").remove(kNaoDigito).trimmed();
        if (!ean.isEmpty()) {
            const QString erro = br::ValidarDocGTIN(ean);
            if (!erro.isEmpty()) throw ESat(QStringLiteral("GTIN inválido: ") + erro);
        }
        it.Prod.cEAN = ean;
        it.Prod.cProd = QString::number(produto);
        it.Prod.xProd = descricao;
        it.Prod.NCM = TextoSat(d, "NCM");
        it.Prod.CFOP = TextoSat(d, "CFOP");
        it.Prod.CEST.clear();
        it.Prod.uCom = TextoSat(d, "UNIDADE");
        it.Prod.indRegra = irTruncamento;
        it.Prod.qCom = NumeroSat(d, "QTD");
        it.Prod.vUnCom = NumeroSat(d, "PRECO");
        it.Prod.vDesc = NumeroSat(d, "VDESCONTO");
        it.Prod.vOutro = NumeroSat(d, "OUTROS");
        it.infAdProd.clear();

        const QString cst = TextoSat(d, "CST");
        bool ok = false;
        it.Imposto.ICMS.orig = StrToOrig(ok, cst.left(1));
        if (!ok)
            throw ESat(MensagemItemSat(QStringLiteral("Código origem "), cst.left(1),
                                       QStringLiteral(" inválida para o item "), produto, descricao));
        if (normal) {
            it.Imposto.ICMS.CST = StrToCSTICMS(ok, cst.mid(1, 2));
            if (!ok)
                throw ESat(QStringLiteral("Código do CST \"%1\" inválido para o item \"%2 - %3\"")
                               .arg(cst.mid(1, 2), QString::number(produto), descricao));
            it.Imposto.ICMS.pICMS = NumeroSat(d, "ALIQ_ICMS");
        } else {
            const QString csosn = TextoSat(d, "CSOSN");
            it.Imposto.ICMS.CSOSN = StrToCSOSNIcms(ok, csosn);
            if (!ok)
                throw ESat(QStringLiteral("Código do VSOSN \"%1\" inválido para o item \"%2 - %3\"")
                               .arg(csosn, QString::number(produto), descricao));
        }
        const bool cinquentaENove = !normal && it.Imposto.ICMS.CSOSN == csosn500;
        const bool simples = sat.Config.emit_cRegTrib == RTSimplesNacional;
        if (cinquentaENove || simples) {
            it.Imposto.PIS.CST = pis49;
            it.Imposto.COFINS.CST = cof49;
        } else {
            const QString cstPis = TextoSat(d, "CST_PIS");
            it.Imposto.PIS.CST = StrToCSTPIS(ok, cstPis);
            if (!ok)
                throw ESat(MensagemItemSat(QStringLiteral("Código CST do Pis "), cstPis,
                                           QStringLiteral(" inválido para o item "), produto, descricao));
            const QString cstCofins = TextoSat(d, "CST_COFINS");
            it.Imposto.COFINS.CST = StrToCSTCOFINS(ok, cstCofins);
            if (!ok)
                throw ESat(MensagemItemSat(QStringLiteral("Código CST do Cofins "), cstCofins,
                                           QStringLiteral(" inválido para o item "), produto, descricao));
        }
        const double aliqPis = NumeroSat(d, "ALIQ_PIS_ICMS");
        it.Imposto.PIS.vBC = aliqPis > 0 ? NumeroSat(d, "BASE_PIS_ICMS") : 0.0;
        it.Imposto.PIS.pPIS = aliqPis > 0 ? aliqPis / 100.0 : 0.0;
        it.Imposto.PIS.qBCProd = 0.0;
        it.Imposto.PIS.vAliqProd = 0.0;
        const double aliqCofins = NumeroSat(d, "ALIQ_COFINS_ICMS");
        it.Imposto.COFINS.vBC = aliqCofins > 0 ? NumeroSat(d, "BASE_COFINS_ICMS") : 0.0;
        it.Imposto.COFINS.pCOFINS = aliqCofins > 0 ? aliqCofins / 100.0 : 0.0;
        it.Imposto.COFINS.qBCProd = 0.0;
        it.Imposto.COFINS.vAliqProd = 0.0;
        it.Imposto.vItem12741 =
            NumeroSat(d, "TRIB_FED") + NumeroSat(d, "TRIB_EST") + NumeroSat(d, "TRIB_MUN");
    }

    c.Total.DescAcrEntr.vDescSubtot = NumeroSat(m, "DESCONTO");
    c.Total.vCFeLei12741 = NumeroSat(m, "TRIB_FED") + NumeroSat(m, "TRIB_EST") + NumeroSat(m, "TRIB_MUN");

    // the master row is the listed row, so its total always matches: one MP per line, and the
    // cash handed over (DINHEIRO) once however many cash lines
    bool dinheiro = false;
    for (pg.First(); !pg.Eof(); pg.Next()) {
        const double v = NumeroSat(pg, "VALOR");
        if (v <= 0) continue;
        const QString tipo = TextoSat(pg, "TIPO").toUpper();
        if (tipo == QLatin1String("D") && std::exchange(dinheiro, true)) continue;
        TpcnCodigoMP mp;
        double vmp = v;
        if (tipo == QLatin1String("D")) {
            mp = mpDinheiro;
            vmp = NumeroSat(m, "DINHEIRO");
        } else if (tipo == QLatin1String("Q"))
            mp = mpCheque;
        else if (tipo == QLatin1String("T"))
            mp = mpOutros;
        else if (tipo == QLatin1String("C"))
            mp = mpCartaodeCredito;
        else if (tipo == QLatin1String("E"))
            mp = mpCartaodeDebito;
        else if (tipo == QLatin1String("F") || tipo == QLatin1String("N") || tipo == QLatin1String("X"))
            mp = mpCreditoLoja;
        else
            continue;
        cfe::TMPCollectionItem& p = *c.Pagto.New();
        p.cMP = mp;
        p.vMP = vmp;
    }
}

void TServicoSat::EnviaCFe(TVizeSAT& sat, int codigo) const {
    try {
        sat.EnviarDadosVenda();
    } catch (const std::exception& e) {
        throw ESat(QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o CF-e:\r\n") +
                   QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") +
                   QString::number(sat.Resposta.codigoDeErro()) + QStringLiteral(" - ") +
                   sat.Resposta.mensagemRetorno());
    }
    if (sat.Resposta.codigoDeRetorno() != 6000)
        throw ESat(QString::number(sat.Resposta.codigoDeErro()) + QStringLiteral(" - ") +
                   sat.Resposta.mensagemRetorno());
    static const QRegularExpression kNaoDigito(QStringLiteral("\\D"));
    const QString chave = QString(sat.CFe.infCFe.ID).remove(kNaoDigito);
    GravaRetornoSAT(codigo, chave, sat.CFe.ide.dhEmi, QString::fromUtf8(sat.CFe.AsXMLString()), QString(),
                    sat.CFe.ide.nCFe, sat.CFe.ide.nserieSAT);
}

void TServicoSat::TransmiteCFe(TVizeSAT& sat, int codigo) const {
    const QString s = Situacao(codigo);
    if (s != QLatin1String("O") && s != QLatin1String("G"))
        throw ESat(QStringLiteral("Só é possivel enviar os documentos gravados ou em contingência!"));
    VerificaStatus(sat);
    PreencheCFe(sat, codigo);
    EnviaCFe(sat, codigo);
}

void TServicoSat::CancelaCFe(TVizeSAT& sat, int codigo) const {
    if (Situacao(codigo) != QLatin1String("T"))
        throw ESat(QStringLiteral("Não é possível efetuar o cancelamento deste cupom eletrônico"));
    VerificaStatus(sat);
    bool cancelado = false;
    const QString xml = XmlImpressao(codigo, &cancelado);
    sat.CFe.Clear();
    sat.CFe.SetXMLString(xml.toUtf8());
    sat.CancelarUltimaVenda();
    if (sat.Resposta.codigoDeRetorno() != 7000)
        throw ESat(QString::number(sat.Resposta.codigoDeErro()) + QStringLiteral(" - ") +
                   sat.Resposta.mensagemRetorno());
    data::TTransactionGuard g(sessao_.Banco());
    dfe::GravaCFeCancelado(sessao_.Banco(), codigo, QString::fromUtf8(sat.CFeCanc.AsXMLString()));
    g.Commit();
}

} // namespace qelt::sat
