/*
 * Prepares the boleto components for a company's collections and supplies defaults for remittance
 * records. The settings are read from the database into a map of column values, which
 * ConfiguraBoletoDaEmpresa copies into a boleto component before checking the folders. TdtmCBR
 * works on the application context's component or on its own, adds printout and mail links, and
 * asks SessaoUso for the session whenever it needs one. TdmForte carries a separate component with
 * fixed starting values. Both modules publish themselves through a global pointer while they
 * exist.
 */
#include "finance/cobranca/DtmCBR.h"

#include "core/ContextoAplicacao.h"

#include "collection/BancoFactory.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::finance::cobranca {

using namespace collection;

// These pointers own nothing: the constructors set them, and a destructor clears its pointer just
// when it still refers to the object being destroyed.
TdtmCBR* dtmCBR = nullptr;
TdmForte* dmForte = nullptr;

namespace {

// The inner join also drops a settings row whose company is missing. COALESCE in the address keeps
// one null part from turning the whole concatenation into null.
const char* const kSqlConfigCobranca =
    "SELECT C.*, E.RAZAO AS EMP_RAZAOSOCIAL, E.CNPJ AS EMP_CNPJ, "
    "TRIM(COALESCE(E.ENDERECO, '')) || ', ' || TRIM(COALESCE(E.NUMERO, '')) AS EMP_ENDERECO, "
    "E.COMPLEMENTO AS EMP_COMPLEMENTO, E.BAIRRO AS EMP_BAIRRO, E.CIDADE, E.UF AS EMP_UF, E.CEP AS EMP_CEP, "
    "E.FONE AS EMP_TELEFONE, E.EMAIL AS EMP_EMAIL "
    "FROM CBR_CONFIG C JOIN EMPRESA E ON E.CODIGO = C.ID_EMPRESA WHERE C.ID_EMPRESA = :ID_EMPRESA";

// The TipoCobranca whose own name is nome; cobNenhum (the generic layout) when none is.
TVizeTipoCobranca tipoCobrancaPorNomeCbr(const QString& nome) {
    // Tries the enum values by number, since an enum cannot be iterated. The upper bound is only a
    // stop for the loop; normally it ends at the first value whose name is just its own number.
    for (int i = 0; i <= static_cast<int>(cobNenhum) + 200; ++i) {
        const auto t = static_cast<TVizeTipoCobranca>(i);
        const QString n = TVizeBancoFactory::NomeTipoCobranca(t);
        if (n == QString::number(i)) break; // past the last value
        if (n.compare(nome.trimmed(), Qt::CaseInsensitive) == 0) return t;
    }
    return cobNenhum;
}

} // namespace

// proprio_ must stay declared before VIZeBoleto1 in the class: members are initialised in
// declaration order, and without a context the reference binds to *proprio_.
TdtmCBR::TdtmCBR(QObject* parent, core::TContextoAplicacao* contexto)
    : QObject(parent), proprio_(contexto ? nullptr : std::make_unique<TVizeBoleto>()),
      VIZeBoleto1(contexto ? contexto->InstanciaBoleto() : *proprio_) {
    dtmCBR = this;
    // a program built without the bank layouts still starts; ConfigurarBoleta reports it
    if (TVizeBancoFactory::Registrado(cobBancoDoBrasil))
        VIZeBoleto1.Banco().SetTipoCobranca(cobBancoDoBrasil);
    VIZeBoleto1.LayoutRemessa = c240;
    VIZeBoleto1.Banco().SetCasasDecimaisMoraJuros(2);
    // The boleto component now points to members of this object, so the destructor has to undo
    // both links.
    VIZeBoleto1.SetVIZeBoletoFC(&VIZeBoletoFCFortes1);
    VIZeBoleto1.SetMAIL(&VIZeMail1);
    VIZeMail1.Host = QStringLiteral("127.0.0.1");
    VIZeMail1.Port = 25;
    VIZeMail1.Charset = QStringLiteral("UTF-8");
}

// A component taken from the context can outlive this module, and one of its own is destroyed
// after the printout and mail members. Either way it would be left with pointers to dead objects
// if the links stayed.
TdtmCBR::~TdtmCBR() {
    VIZeBoleto1.SetVIZeBoletoFC(nullptr);
    VIZeBoleto1.SetMAIL(nullptr);
    if (dtmCBR == this) dtmCBR = nullptr;
}

QString TdtmCBR::Pasta() const {
    return PastaPrograma.isEmpty() ? os::ProgramFolder() : PastaPrograma;
}

// Copies the first row into a map, so the result stays usable after the query is gone. Keys are
// the field names as the query reports them, and lookups through Texto are case-sensitive; an
// absent name gives empty text.
TConfigCobranca LeConfigCobranca(const core::TSessao& sessao) {
    data::TQuery q(sessao.Conexao);
    q.SetSQL(QString::fromLatin1(kSqlConfigCobranca));
    q.ParamByName("ID_EMPRESA").SetAsInteger(sessao.Empresa);
    q.Open();
    if (q.IsEmpty())
        throw ECobranca(
            QString::fromUtf8("Configuração da cobrança não foi efetuada, favor corrigir.\n"
                              "Configure a conta de cobrança em Financeiro > Boleto > Configuração."));
    TConfigCobranca c;
    for (int i = 0; i < q.FieldCount(); ++i)
        c.Campos.insert(q.Fields(i).FieldName(), q.Fields(i).Value());
    return c;
}

// The component is filled before the folders are checked, so when a folder check throws, boleto
// already holds the new company's data.
TConfigCobranca ConfiguraBoletoDaEmpresa(const core::TSessao& sessao, collection::TVizeBoleto& boleto) {
    const TConfigCobranca c = LeConfigCobranca(sessao);
    // Only the exact text "CNAB 400" selects c400; any other content, blank included, means c240.
    boleto.LayoutRemessa = c.Texto("CNAB") == QLatin1String("CNAB 400") ? c400 : c240;
    // the layout keeps its own nosso-número maximum: forcing one width breaks banks whose
    // numbers are longer
    boleto.Banco().SetTipoCobranca(tipoCobrancaPorNomeCbr(c.Texto("TIPOCOBRANCA")));

    TVizeCedente& ced = boleto.Cedente();
    ced.Nome = c.Texto("EMP_RAZAOSOCIAL");
    ced.SetCNPJCPF(c.Texto("EMP_CNPJ"));
    ced.CodigoCedente = c.Texto("CODCEDENTE").trimmed();
    ced.Convenio = c.Texto("CONVENIO").trimmed();
    ced.Modalidade = c.Texto("MODALIDADE").trimmed();
    ced.SetAgencia(c.Texto("AGENCIA").trimmed());
    ced.AgenciaDigito = c.Texto("AGENCIAD").trimmed();
    ced.SetConta(c.Texto("CONTA").trimmed());
    ced.ContaDigito = c.Texto("CONTADIG").trimmed();
    ced.Logradouro = c.Texto("EMP_ENDERECO");
    ced.Complemento = c.Texto("EMP_COMPLEMENTO");
    ced.Bairro = c.Texto("EMP_BAIRRO");
    ced.Cidade = c.Texto("CIDADE");
    ced.CEP = c.Texto("EMP_CEP");
    ced.UF = c.Texto("EMP_UF");
    ced.Telefone = c.Texto("EMP_TELEFONE");

    // a relative folder is this program folder's (the upgrade makes an older version's so)
    boleto.DirArqRetorno = os::NaPastaDoPrograma(c.Texto("DIRRECEBE"));
    boleto.DirArqRemessa = os::NaPastaDoPrograma(c.Texto("DIRENVIA"));

    // isDir also refuses a path that exists but is a file. The path is appended to the message so
    // the user sees which folder was tried.
    const auto confere = [](const QString& pasta, const char* mensagem) {
        if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir())
            throw ECobranca(QString::fromUtf8(mensagem) + "\n\n" + pasta);
    };
    confere(boleto.DirArqRetorno, "Diretório de Retorno não existe, favor verificar!");
    confere(boleto.DirArqRemessa, "Diretório de Remessa não existe, favor verificar!");
    return c;
}

TConfigCobranca TdtmCBR::qryCBR_CONFIG() const {
    return LeConfigCobranca(SessaoUso());
}

// config_ is assigned only after the whole configuration succeeds; if it throws, Configuracao()
// still returns the settings of the last successful call.
void TdtmCBR::ConfigurarBoleta() {
    VIZeBoletoFCFortes1.SetDirLogo(QDir(Pasta()).filePath(QStringLiteral("Boleto/Logos")));
    config_ = ConfiguraBoletoDaEmpresa(SessaoUso(), VIZeBoleto1);
}

// The company's own address is required even when email is given, as a blank one ends the call
// before anything is set.
void TdtmCBR::EnviarEmal(const QString& email, const QString& Cliente) {
    const core::TSessao sessao = SessaoUso();
    const QString emailEmpresa =
        data::ExecScalar(*sessao.Conexao, "SELECT EMAIL FROM EMPRESA WHERE CODIGO = :E",
                         {{"E", sessao.Empresa}})
            .toString()
            .trimmed();
    if (emailEmpresa.isEmpty()) return;
    // Without a CarregaConfigEmail callback the account is blank, and the port text then converts
    // to 0, as any non-numeric port does.
    const TContaEmailCobranca conta = CarregaConfigEmail ? CarregaConfigEmail() : TContaEmailCobranca{};
    VIZeMail1.FromName = Cliente;
    VIZeMail1.Host = conta.servidor;
    VIZeMail1.Port = conta.porta.trimmed().toInt();
    VIZeMail1.Username = conta.usuario.toLower();
    VIZeMail1.From = conta.usuario.toLower();
    VIZeMail1.Password = conta.Senha;
    VIZeMail1.Charset = QStringLiteral("UTF-8");
    VIZeMail1.IsHTML = false;
    VIZeMail1.SetSSL = conta.SSL;
    VIZeMail1.SetTLS = conta.TLS;
    VIZeMail1.ConfirmacaoLeitura = true;
    const QString para = email.trimmed().isEmpty() ? emailEmpresa.toLower() : email.trimmed().toLower();
    VIZeBoleto1.EnviarEmail(para, QStringLiteral("Boleto -") + Cliente,
                            {QString::fromUtf8("SEGUE EM ANEXO BOLETO DE COBRANÇA")}, true);
}

// Reads the settings from the database again instead of using config_, so a new record does not
// depend on an earlier ConfigurarBoleta. Only ECobranca is reworded; other exceptions pass through
// unchanged.
void TdtmCBR::NovoRegistroRemessa(data::TDataSet& ds) const {
    TConfigCobranca c;
    try {
        c = qryCBR_CONFIG();
    } catch (const ECobranca&) {
        throw ECobranca(QString::fromUtf8(
            "Erro, não foi localizado registro de configuração para gerar a remessa, favor conferir!"));
    }
    const auto texto = [&ds](const char* campo, const QString& valor) {
        ds.FieldByName(QString::fromLatin1(campo)).SetAsString(valor.trimmed());
    };
    ds.FieldByName("ID_EMPRESA").SetValue(SessaoUso().Empresa);
    ds.FieldByName("ID_CBR_REMESSA_UUID").SetAsString(TUtil::GetGUID());
    ds.FieldByName("DATA").SetValue(SessaoUso().AgoraLocal());
    // Copied as the stored variant, keeping its type, while the fields set through texto are
    // written as trimmed text.
    ds.FieldByName("IDBANCO").SetValue(c.Campos.value("CODBANCO"));
    texto("AGENCIA", c.Texto("AGENCIA"));
    texto("AGENCIA_DIGITO", c.Texto("AGENCIAD"));
    texto("CONTA", c.Texto("CONTA"));
    texto("CONTA_DIGITO", c.Texto("CONTADIG"));
    texto("CODIGO_CEDENTE", c.Texto("CODCEDENTE"));
    texto("CONVENIO", c.Texto("CONVENIO"));
    texto("MODALIDADE", c.Texto("MODALIDADE"));
    texto("LOCAL_DE_PAGAMENTO", c.Texto("LOCALPAGTO"));
    texto("INSTRUCAO1", c.Texto("INSTRUCAO1"));
    texto("INSTRUCAO2", c.Texto("INSTRUCAO2"));
    texto("CARTEIRA", c.Texto("CARTEIRA"));
    ds.FieldByName("MENSAGEM").SetAsString(QString());
    ds.FieldByName("PERCENTUAL_JUROS").SetValue(0);
    ds.FieldByName("PERCENTUAL_MULTA").SetValue(0);
    ds.FieldByName("CANCELADA").SetAsString(QStringLiteral("N"));
}

// The number is requested when an inserted record is posted, not when it is started; posting an
// edit keeps the number it has.
void TdtmCBR::AntesGravarRemessa(data::TDataSet& ds) const {
    if (ds.State() == data::TDataSetState::dsInsert)
        ds.FieldByName("ID_CBR_REMESSA").SetValue(TCbrREMESSA(*SessaoUso().Conexao).GetNewID());
}

// This component is independent of the one in TdtmCBR, so configuring one leaves the other's
// settings as they were.
TdmForte::TdmForte(QObject* parent) : QObject(parent) {
    dmForte = this;
    VIZeBoleto.Banco().SetTipoCobranca(cobNenhum);
    VIZeBoleto.Banco().SetTamanhoMaximoNossoNum(10);
    VIZeBoleto.Banco().SetLayoutVersaoArquivo(0);
    VIZeBoleto.Banco().SetLayoutVersaoLote(0);
    VIZeBoleto.Banco().SetCasasDecimaisMoraJuros(2);
    VIZeBoleto.Cedente().SetTipoInscricao(pJuridica);
    VIZeBoleto.NumeroArquivo = 0;
    VIZeBoletoReport.MostrarSetup = false;
    VIZeBoletoReport.SetNomeArquivo(QStringLiteral("boleto.pdf"));
    VIZeBoleto.SetVIZeBoletoFC(&VIZeBoletoReport);
}

TdmForte::~TdmForte() {
    // VIZeBoletoReport is declared after VIZeBoleto and is therefore destroyed first; unlinking it
    // here keeps the component from pointing to a dead report during its own destruction.
    VIZeBoleto.SetVIZeBoletoFC(nullptr);
    if (dmForte == this) dmForte = nullptr;
}

} // namespace qelt::finance::cobranca
