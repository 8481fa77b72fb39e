/*
 * Takes a coupon through the SAT device and records the result in NFCE_MASTER. LeConfiguracao
 * gathers the settings and AplicaConfiguracao loads them into a TVizeSAT, which must be done
 * before the device is used. TransmiteCFe then checks, fills, sends and stores; CancelaCFe reloads
 * the stored XML and cancels it. The caller's TVizeSAT carries CFe and Resposta from one step to
 * the next, so two coupons must not be worked on it at once. The database is written after the
 * device has accepted, and refusals come out as ESat.
 */
#include "sat/ServicoSat.h"

#include "dfe/LinhasCFe.h"
#include "dfe/MontagemCFe.h"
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

// NULL and a stored zero look the same to the caller, here and in InteiroSat.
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
// TFiltroSat::idx picks the row directly, so the order here must follow the grid's columns. Index
// 9, the total, is also tested by number in CondicoesLista, and the aliases M, CT, U and V are
// those of SqlLista.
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

} // namespace

QString LimpaDocumento(const QString& texto) {
    // The hyphen is escaped to stand for itself and not for a range from comma to dot. Letters are
    // kept, so a text such as ISENTO comes out unchanged.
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

// Only the company's VENDAS_PARAMETROS row is compulsory. A missing terminal, company or CONFIG
// row leaves its fields at the defaults of TConfigSat, and for the terminal TerminalExiste tells
// the caller so.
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
        c.LARGURA_BOBINA = InteiroSat(t, "LARGURA_BOBINA");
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
        // CRT is read as text; a blank or non-numeric one becomes 0, which AplicaConfiguracao
        // matches to no tax regime.
        c.CRT = TextoSat(e, "CRT").trimmed().toInt();
        c.SITE = TextoSat(e, "SITE");
        c.EMAIL = TextoSat(e, "EMAIL");
    }
    data::TQuery s(&sessao_.Banco());
    // This read has no company filter. Its CNPJ ends up in ide_CNPJ, while the one from EMPRESA
    // above ends up in emit_CNPJ, so the two must not be swapped.
    s.SetSQL(QStringLiteral("SELECT FIRST 1 CNPJ, EMPRESA FROM CONFIG"));
    s.Open();
    if (!s.IsEmpty()) {
        c.ConfigCNPJ = TextoSat(s, "CNPJ");
        c.ConfigEMPRESA = TextoSat(s, "EMPRESA");
    }
    return c;
}

// Read from the database at each call and not kept in TConfigSat. Without a decifra_ function the
// stored text is used as it is; the result is Latin-1, one byte per character.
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

// Returned as stored, without decifra_, unlike ChaveAcessoValidador. The column differs too, under
// a very similar name: MFE_CHAVE_ACESSO here, CHAVE_ACESSO_MFE there.
QString TServicoSat::ChaveAcessoValidadorTeste() const {
    return valor(QStringLiteral("SELECT MFE_CHAVE_ACESSO FROM VENDAS_PARAMETROS WHERE EMPRESA = :ID"),
                 {{QStringLiteral("ID"), sessao_.Empresa}})
        .toString()
        .trimmed();
}

// Works from its arguments alone, with no database access, so a configuration can be applied again
// to the same component. integrador may be null when the type is not MF-e.
void TServicoSat::AplicaConfiguracao(TVizeSAT& sat, const TConfigSat& cfg, int idCaixa,
                                     fiscal::TVizeIntegrador* integrador) {
    using namespace fiscal::sat;
    const QString& tipo = cfg.TIPO_SAT_DLL;
    const bool mfe = tipo == QLatin1String("mfe_Integrador_XML");
    // the component takes the MF-e model only with an integrator attached
    if (mfe) sat.SetIntegrador(integrador);
    // The stored text is matched exactly, case included; an unknown type sets no model and the
    // component keeps the one it had.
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
    // Accepts a decimal comma: "0,08" is read as 0.08. Blank or non-numeric text makes ok false
    // and the version falls back to 0.07.
    const double versao = cfg.CFE_VERSAO.trimmed().replace(u',', u'.').toDouble(&ok);
    sat.Config.infCFe_versaoDadosEnt = ok ? versao : 0.07;
    // Only 0 selects production, any other value homologation. InteiroSat turns NULL into 0, so an
    // unset AMBIENTE also means production.
    sat.Config.ide_tpAmb = cfg.AMBIENTE == 0 ? fiscal::taProducao : fiscal::taHomologacao;
    // Must come after the assignments above, because it replaces three of them; emit_IM and the
    // rest keep the company's values.
    if (cfg.TIPO_APLICATIVO == QLatin1String("S") && cfg.MODELO_SAT_DLL.startsWith(u'S')) {
        sat.Config.ide_CNPJ = QStringLiteral("11111111111111");
        sat.Config.emit_CNPJ = QStringLiteral("11111111111111");
        sat.Config.emit_IE = QStringLiteral("111111111111");
    }
    // CRT 1 and 2 share one regime here; a value other than 1, 2 or 3 leaves emit_cRegTrib
    // untouched.
    if (cfg.CRT == 1 || cfg.CRT == 2)
        sat.Config.emit_cRegTrib = fiscal::RTSimplesNacional;
    else if (cfg.CRT == 3)
        sat.Config.emit_cRegTrib = fiscal::RTRegimeNormal;
    sat.Config.ArqSchema = cfg.PASTA_CFE_SCHEMA;
    sat.ConfigArquivos.SetPastaCFeVenda(cfg.PASTA_CFE_VENDA);
    sat.ConfigArquivos.SetPastaCFeCancelamento(cfg.PASTA_CFE_CANCELAMENTO);
    sat.ConfigArquivos.SetPastaEnvio(cfg.PASTA_CFE_ENVIO);
    // For the other types the integrator is detached down here, after the model was changed, so a
    // component leaving the MF-e model does not lose it while still in that model.
    if (mfe && integrador) {
        integrador->SetPastaInput(cfg.MFE_INPUT);
        integrador->SetPastaOutput(cfg.MFE_OUTPUT);
        integrador->SetTimeout(10);
    } else if (!mfe) {
        sat.SetIntegrador(nullptr);
    }
}

// The LEFT JOINs keep coupons that have no client, till, seller or user. The condition on CODIGO
// supplies the WHERE, so the text from CondicoesLista can start with AND; that text ends in ORDER
// BY, so nothing may follow it.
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

// Adds the conditions to the SQL and their values to params, so both must reach the same query.
// What the user typed goes in as a bound value; column names come from kColunasSat alone.
QString TServicoSat::CondicoesLista(const TFiltroSat& f, QVariantMap& params) const {
    // An index outside the table falls back to 0, the series column, which keeps the array
    // accesses below in range.
    const int idx = f.idx >= 0 && f.idx < int(kColunasSat.size()) ? f.idx : 0;
    QString w = QStringLiteral(" AND M.FKEMPRESA = :EMPRESA AND M.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2");
    params.insert(QStringLiteral("EMPRESA"), sessao_.Empresa);
    params.insert(QStringLiteral("DATA1"), f.Inicio);
    params.insert(QStringLiteral("DATA2"), f.Fim);
    const QString texto = f.Texto.trimmed();
    if (!texto.isEmpty()) {
        if (idx == 9) {
            bool ok = false;
            // The total is searched as a minimum, not as a prefix: "12,50" becomes 12.5 and finds
            // coupons of 12.50 or more.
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
    // Added whatever the search, so the list shows one situation at a time.
    w += QStringLiteral(" AND M.SITUACAO = :SITUACAO");
    params.insert(QStringLiteral("SITUACAO"), QString(f.Situacao));
    // The direction touches the last column only: index 1 descending gives "M.SERIE,
    // M.SAT_NUMERO_CFE DESC", with the series still ascending.
    w += QStringLiteral(" ORDER BY ") + QLatin1String(kColunasSat[idx].ordem) +
         (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return w;
}

void TServicoSat::VerificaStatus(TVizeSAT& sat) {
    QString r = sat.ConsultarSAT();
    // The code is looked for anywhere in the reply, so the test does not depend on the position of
    // a field.
    if (!r.contains(QLatin1String("8000"))) {
        r = sat.ConsultarSAT();
        throw ESat(r);
    }
}

// Reads the row anew at each call, so TransmiteCFe and CancelaCFe decide on the stored situation
// and not on what a list showed earlier.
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
    // The situation and both XML texts come from the same row read, so the choice between them
    // fits the flag returned. cancelado may be null when the caller does not need it.
    const bool c = TextoSat(q, "SITUACAO") == QLatin1String("C");
    if (cancelado) *cancelado = c;
    return TextoSat(q, c ? "XML_CANCELAMENTO" : "XML");
}

void TServicoSat::GravaRetornoSAT(int codigo, const QString& chave, const QDateTime& emissao,
                                  const QString& xml, const QString& protocolo, int nCFe,
                                  int nserieSAT) const {
    // Commit is the last step, so an exception from the write leaves before it.
    data::TTransactionGuard g(sessao_.Banco());
    dfe::GravaRetornoCFe(sessao_.Banco(), codigo, chave, emissao, xml, protocolo, nCFe, nserieSAT);
    g.Commit();
}

void TServicoSat::PreencheCFe(TVizeSAT& sat, int codigo) const {
    // The till is the one recorded on the coupon, not the session's, so a coupon sent later from
    // another till keeps its own.
    const int caixa = valor(QStringLiteral("SELECT FK_CAIXA FROM NFCE_MASTER WHERE CODIGO = :C"),
                            {{QStringLiteral("C"), codigo}})
                          .toInt();
    try {
        dfe::PreencheCFe(sessao_.Banco(), sessao_.Empresa, sat, codigo, caixa);
    } catch (const dfe::EMontagemCFe& e) {
        std::throw_with_nested(ESat({}, {}, e));
    }
}

void TServicoSat::EnviaCFe(TVizeSAT& sat, int codigo) const {
    try {
        sat.EnviarDadosVenda();
    } catch (const std::exception& e) {
        // The device's own code and message are appended because the exception text alone may not
        // hold them; the exception stays nested as the cause.
        std::throw_with_nested(ESat(QStringLiteral("Ocorreu o seguinte erro ao tentar enviar o CF-e:\r\n") +
                                    QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") +
                                    QString::number(sat.Resposta.codigoDeErro()) + QStringLiteral(" - ") +
                                    sat.Resposta.mensagemRetorno()));
    }
    // A call that returns normally can still be a refusal: only return code 6000 goes on to be
    // stored.
    if (sat.Resposta.codigoDeRetorno() != 6000)
        throw ESat(QString::number(sat.Resposta.codigoDeErro()) + QStringLiteral(" - ") +
                   sat.Resposta.mensagemRetorno());
    static const QRegularExpression kNaoDigito(QStringLiteral("\\D"));
    // The identifier loses its letters: "CFe3512" would be stored as "3512".
    const QString chave = QString(sat.CFe.infCFe.ID).remove(kNaoDigito);
    // These values are read from sat.CFe after the sending, so nothing may clear or refill the
    // component before this line. The protocol is passed empty.
    GravaRetornoSAT(codigo, chave, sat.CFe.ide.dhEmi, QString::fromUtf8(sat.CFe.AsXMLString()), QString(),
                    sat.CFe.ide.nCFe, sat.CFe.ide.nserieSAT);
}

void TServicoSat::TransmiteCFe(TVizeSAT& sat, int codigo) const {
    const QString s = Situacao(codigo);
    if (s != QLatin1String("O") && s != QLatin1String("G"))
        throw ESat(QStringLiteral("Só é possivel enviar os documentos gravados ou em contingência!"));
    // The order matters: the situation and the device are checked before PreencheCFe loads sat.CFe
    // with this coupon, and EnviaCFe sends what is loaded there.
    VerificaStatus(sat);
    PreencheCFe(sat, codigo);
    EnviaCFe(sat, codigo);
}

void TServicoSat::CancelaCFe(TVizeSAT& sat, int codigo) const {
    if (Situacao(codigo) != QLatin1String("T"))
        throw ESat(QStringLiteral("Não é possível efetuar o cancelamento deste cupom eletrônico"));
    VerificaStatus(sat);
    bool cancelado = false;
    // The situation was just found to be T, so XmlImpressao picks the sale XML, the document to be
    // cancelled.
    const QString xml = XmlImpressao(codigo, &cancelado);
    // CancelarUltimaVenda takes no argument, so the coupon has to be in the component beforehand;
    // clearing first keeps fields of an earlier coupon from mixing with it.
    sat.CFe.Clear();
    sat.CFe.SetXMLString(xml.toUtf8());
    sat.CancelarUltimaVenda();
    if (sat.Resposta.codigoDeRetorno() != 7000)
        throw ESat(QString::number(sat.Resposta.codigoDeErro()) + QStringLiteral(" - ") +
                   sat.Resposta.mensagemRetorno());
    // Reached only after return code 7000, so a refused cancellation leaves the row as it was. The
    // XML saved comes from CFeCanc, not from the sale in CFe.
    data::TTransactionGuard g(sessao_.Banco());
    dfe::GravaCFeCancelado(sessao_.Banco(), codigo, QString::fromUtf8(sat.CFeCanc.AsXMLString()));
    g.Commit();
}

// Reads and applies in one call, with the session's till as the cash number. The configuration is
// returned because the component does not receive all of it: the printer, margin and logo fields,
// for example, are left to the caller.
TConfigSat ConfiguraSATDaEmpresa(const core::TSessao& sessao, fiscal::sat::TVizeSAT& sat,
                                 const std::function<QString(const QString&)>& decifra,
                                 fiscal::TVizeIntegrador* integrador) {
    const TConfigSat cfg = TServicoSat(sessao, decifra).LeConfiguracao();
    TServicoSat::AplicaConfiguracao(sat, cfg, sessao.Caixa, integrador);
    return cfg;
}

} // namespace qelt::sat
