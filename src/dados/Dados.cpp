#include "dados/Dados.h"

#include "core/SegredosGuardados.h"
#include "core/ServicoConfiguracoes.h"
#include "finance/LivroCaixa.h"
#include "finance/ServicoCaixa.h"
#include <QRegularExpression>

#include "core/ServicoUsuarios.h"
#include "core/instalacao/NomeTerminal.h"
#include "dados/BancoIni.h"
#include "dados/Crypt.h"
#include "dados/DialogosDados.h"
#include "dados/Execute.h"
#include "platform/data/DescricaoColunas.h"
#include "platform/data/MensagemErro.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QSqlQuery>
#include <atomic>
#include <optional>
#include <utility>

namespace qelt::core {

TDados* Dados = nullptr;

namespace {
QString UniqueName(const char* base) {
    static std::atomic<int> counter{0};
    return QStringLiteral("%1#%2").arg(QLatin1String(base)).arg(++counter);
}
} // namespace

TDados::TDados(QObject* parent)
    : QObject(parent), Conexao(UniqueName("Conexao")), ConexaoThread(UniqueName("ConexaoThread")),
      contexto_(&Conexao, {[this] { return EmpresaAtual(); },
                           [](const QString& direito) { return Dados && Dados->Permite(direito); },
                           [this] {
                               qryParametro.Close();
                               qryParametro.Open();
                           }}) {
    Dados = this;
    Instalacao = TInstalacao::Load(os::ProgramFolder());
    criaConsultas();
    preparaPermissoes();
    preparaFinanceiro();
    preparaEventos();
    preparaProdutos();
    preparaPessoas();
    Conexao.AfterConnect = [this](data::TConnection& c) { ConexaoAfterConnect(c); };
    ConexaoThread.AfterConnect = [this](data::TConnection& c) { ConexaoAfterConnect(c); };
    DataModuleCreate();
}

TDados::~TDados() {
    if (Dados == this) Dados = nullptr;
}

void TDados::criaConsultas() {
    for (data::TQuery* q :
         {&qryConsulta, &qryExecute,     &qryUpdate,    &qryAtualiza,    &qryNumerador, &qryNumeroBoleto,
          &qryEmpresa,  &qryPesqEmp,     &qryParametro, &qryConfig,      &qryTerminal,  &qryVersao,
          &qryLog,      &qryMensagemZap, &qryUsuarios,  &qryPesqUsuario, &qryPessoas,   &qryCliente,
          &qryProd,     &qryFPG,         &qryMesas,     &qryQuartos,     &qryPV,        &qryPV_Itens,
          &qryNFE_M,    &qryCR,          &qryContas,    &qryCaixa})
        q->SetConnection(&Conexao);
    qryEmpresa.SetSQL("SELECT E.*, C.CODUF AS VIRTUAL_ID_UF, C.UF AS VIRTUAL_UF FROM EMPRESA E "
                      "LEFT JOIN CIDADE C ON C.CODIGO = E.ID_CIDADE /*where*/ /*ordem*/");
    qryEmpresa.LeituraComprometida = true; // reopened at each sign-in, outside its units of work
    qryPesqEmp.SetSQL("SELECT CODIGO, FANTASIA FROM EMPRESA ORDER BY CODIGO");
    qryParametro.SetSQL("SELECT * FROM CONFIG");
    qryConfig.SetSQL("SELECT * FROM VENDAS_PARAMETROS WHERE (EMPRESA = :EMPRESA)");
    qryTerminal.SetSQL("SELECT * FROM VENDAS_TERMINAIS WHERE (NOME = :NOME)");
    qryVersao.SetSQL("SELECT * FROM VENDAS_TERMINAIS WHERE (NOME = :NOME)");
    qryLog.SetSQL("SELECT * FROM LOG_MASTER WHERE (CODIGO = :CODIGO)");
    qryMensagemZap.SetSQL("SELECT * FROM MENSAGEM_ZAP WHERE (1 = 0)");
    qryUsuarios.SetSQL("SELECT * FROM USUARIOS ORDER BY LOGIN");
    qryPesqUsuario.SetSQL("SELECT CODIGO, LOGIN FROM USUARIOS WHERE (ATIVO = 'S') ORDER BY LOGIN");
    qryPessoas.SetSQL("SELECT * FROM PESSOA WHERE (EMPRESA = :EMPRESA)");
    qryCliente.SetSQL("SELECT * FROM PESSOA WHERE (CODIGO = :CODIGO)");
    qryProd.SetSQL("SELECT * FROM PRODUTO WHERE (CODIGO = :CODIGO)");
    qryFPG.SetSQL("SELECT * FROM FORMA_PAGAMENTO ORDER BY CODIGO");
    qryMesas.SetSQL("SELECT * FROM MESAS WHERE (COALESCE(EH_QUARTO, 'N') <> 'S') ORDER BY CODIGO");
    qryQuartos.SetSQL("SELECT * FROM MESAS WHERE (EH_QUARTO = 'S') ORDER BY CODIGO");
    qryPV.SetSQL("SELECT * FROM VENDAS_MASTER WHERE (CODIGO = :CODIGO)");
    qryPV_Itens.SetSQL("SELECT * FROM VENDAS_DETALHE WHERE (FKVENDA = :FKVENDA) ORDER BY ITEM");
    qryNFE_M.SetSQL("SELECT * FROM NFE_MASTER WHERE (CODIGO = :CODIGO)");
    qryCR.SetSQL("SELECT * FROM CRECEBER WHERE (CODIGO = :CODIGO)");
    qryContas.SetSQL("SELECT * FROM CONTAS where DESCRICAO LIKE :DESCRI");
    qryCaixa.SetSQL(
        "SELECT C.*, P.DESCRICAO AS VIRTUAL_PLANO, CT.DESCRICAO AS VIRTUAL_CONTA, CT2.DESCRICAO AS "
        "VIRTUAL_CONTA2 FROM CAIXA C LEFT JOIN PLANO P ON P.CODIGO = C.FKPLANO LEFT JOIN CONTAS CT ON "
        "CT.CODIGO = C.FKCONTA LEFT JOIN CONTAS CT2 ON CT2.CODIGO = C.FK_CONTA1 WHERE C.EMPRESA = "
        ":EMPRESA AND C.EMISSAO BETWEEN :DATA1 AND :DATA2 /*where*/");
    qryCaixa.UpdateTableName = "CAIXA";
}

data::TConnectionParams TDados::LerBancoIni(const QString& programFolder, const TInstalacao& instalacao) {
    platform::TIniFile ini(programFolder + "/Banco.ini");
    data::TConnectionParams p;
    p.User = ini.ReadString("BD", "USER", "SYSDBA");
    p.Password = LeSenhaBancoIni(ini, instalacao, QString());
    p.Port = ini.ReadString("BD", "PORT", QString());
    p.Server = ini.ReadString("BD", "IP", QString());
    p.Database = ini.ReadString("BD", "Path", QString());
    return p;
}

void TDados::DataModuleCreate() {
    const QString folder = os::ProgramFolder();
    // a folder naming itself a terminal the register cannot hold is refused before any work
    try {
        NomeTerminalDaPasta(folder);
    } catch (const Exception& e) {
        ui::MessageBox(e.Message(), "Terminal", ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        vFechaPrograma = true;
        return;
    }
    // 1-3: the connection settings, the same for both connections
    const data::TConnectionParams params = LerBancoIni(folder, Instalacao);
    Conexao.SetParams(params);
    ConexaoThread.SetParams(params);
    // 4: the client library reads its configuration beside the program
    if (qEnvironmentVariableIsEmpty("FIREBIRD")) qputenv("FIREBIRD", (folder + "/firebird").toLocal8Bit());

    // 5: connect, or offer the repair form and end. The start's reads and writes then share
    // one transaction (the password pass, the upgrade's checks, the settings rows): each
    // transaction costs the server two synchronous page writes. The upgrade ends it before
    // it changes the schema; a failed step leaves what it left before.
    // A plain transaction, not a guard: the upgrade ends it with its own commit when it writes.
    struct TTransacaoInicio {
        explicit TTransacaoInicio(data::TConnection& c) : conexao(c) {}
        TTransacaoInicio(const TTransacaoInicio&) = delete;
        TTransacaoInicio& operator=(const TTransacaoInicio&) = delete;
        data::TConnection& conexao;
        ~TTransacaoInicio() {
            while (conexao.InTransaction())
                conexao.Rollback();
        }
    };
    std::optional<TTransacaoInicio> inicio;
    try {
        conectaInicio();
        Conexao.StartTransaction();
        inicio.emplace(Conexao);
        // the keys and column entries of the tables read below, in one statement
        data::CarregaMetadados(Conexao, {"USUARIOS", "EMPRESA", "CONFIG", "VENDAS_PARAMETROS"});
        // the engine's read-only mode opens without a word; the person is told before any work
        if (data::SomenteLeitura(Conexao))
            ui::MessageBox(data::MensagemSomenteLeitura(), "Banco de dados", ui::TMsgButtons::mbOK,
                           ui::TMsgIcon::mtWarning);
        // changed passwords are committed at once, as the pass after any connection does
        if (CriptografaSenhas(Conexao)) {
            Conexao.Commit();
            Conexao.StartTransaction();
        }
    } catch (const std::exception& e) {
        inicio.reset();
        // the user reads the path and the cause; the client's own text goes to the log
        qWarning("Conexão com o banco de dados: %s", e.what());
        DialogosDados().FalhaConexao(MensagemFalhaConexao(params, QString::fromUtf8(e.what())), Instalacao);
        vFechaPrograma = true;
        return;
    }

    // 6: the schema upgrade
    std::unique_ptr<TfrmExecute> upgrade = std::make_unique<TfrmExecute>(*this);
    VersaoBanco =
        upgrade->Versao_Atualizacao.isEmpty() ? QStringLiteral("0000") : upgrade->Versao_Atualizacao;

    // 7: an upgrade that asks for an end
    if (upgrade->Terminate_sistema) {
        if (!upgrade->Terminate_Erro.isEmpty())
            ui::MessageBox("Erro na Atualização! \r\n\r\n" + upgrade->Terminate_Erro, "Atualização",
                           ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        else
            ui::MessageBox("Versão : " + VersaoBanco + " Banco de dados atualizado com sucesso! " + "\r\n" +
                               "\r\n" +
                               (upgrade->BackupAntes.isEmpty()
                                    ? QString()
                                    : QStringLiteral("O backup de antes da atualização está em %1.")
                                          .arg(QDir::toNativeSeparators(upgrade->BackupAntes))),
                           "Atualização", ui::TMsgButtons::mbOK, ui::TMsgIcon::mtInformation);
        vFechaPrograma = true;
        FechaSistema();
        return;
    }

    // 7b: secrets left in the older cipher, sealed and their old bytes taken out of the file,
    // before any dataset of the settings holds them
    try {
        const QString inicio =
            QStringLiteral("%1").arg(Instalacao.InicioCrypt & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        SelaSegredosLegados(Conexao, [this, inicio](const QString& s) {
            static const QRegularExpression hexa(QStringLiteral("^([0-9A-F]{2}){2,}$"));
            if (!hexa.match(s).hasMatch() || !s.startsWith(inicio))
                throw Exception(QStringLiteral("Texto não cifrado"));
            const QString plano = CryptLegado("D", s, Instalacao.ChaveCrypt, Instalacao.InicioCrypt);
            for (const QChar c : plano)
                if (c.unicode() < 0x20) throw Exception(QStringLiteral("Texto não cifrado"));
            return plano;
        });
    } catch (const std::exception& e) {
        qWarning("Segredos não recifrados: %s", e.what());
        if (!Conexao.Connected()) Conexao.Open();
    }

    // 8: identity of this computer and the settings rows, read in the start's transaction (in
    // one of their own when the upgrade ended it to write)
    NomeTerminal = Getcomputer();
    if (const QString aviso = TServicoConfiguracoes::AvisoNomeTerminalAntigo(Conexao, NomeTerminal);
        !aviso.isEmpty()) {
        ui::MessageBox(aviso, "Terminal", ui::TMsgButtons::mbOK, ui::TMsgIcon::mtError);
        vFechaPrograma = true;
        return;
    }
    MAC = GetMacAddress();
    data::WithTransaction(Conexao, [this] {
        // a settings row the program did not make (the demo's, an older installation's) takes
        // the values a new row has where it holds none
        TServicoConfiguracoes::CompletaParametrosVenda(Conexao);
        qryEmpresa.Close();
        qryEmpresa.Open();
        qryParametro.Close();
        qryParametro.Open();
        CarregaConfigEmail();
        // the kept cash balance's rows of terminals that have ended, folded by day; a failure
        // leaves them for the next start
        try {
            finance::TServicoLivroCaixa::DobraSaldos(Conexao);
        } catch (const data::EDatabaseError& e) {
            qWarning("Saldo do caixa não consolidado: %s", e.what());
        }
    });
    if (Conexao.InTransaction()) Conexao.Commit();
}

void TDados::conectaInicio() {
    // The after-connect pass runs in the start's transaction instead (DataModuleCreate), so
    // it is held back for this connection only.
    struct TRestaura {
        data::TConnection& c;
        std::function<void(data::TConnection&)> depois;
        ~TRestaura() { c.AfterConnect = std::move(depois); }
    } restaura{Conexao, std::exchange(Conexao.AfterConnect, nullptr)};
    Conexao.Open();
}

void TDados::ConexaoAfterConnect(data::TConnection& connection) {
    // the users' rows become hashes all together or not at all
    data::WithTransaction(connection, [&] { CriptografaSenhas(connection); });
}

bool TDados::CriptografaSenhas(data::TConnection& connection) {
    // on the connection that connected: this may run on a worker thread
    return TrocaSenhasPorHash(connection, [this](const QString& cifrada) { return Crypt("D", cifrada); });
}

void TDados::FechaSistema() {
    os::EndCurrentProcess(0);
}

QString TDados::Crypt(const QString& action, const QString& src) const {
    return core::Crypt(action, src, Instalacao.ChaveCrypt, Instalacao.InicioCrypt);
}

QString TDados::Getcomputer() const {
    // Two program folders on one computer are two terminals when each names its own in its
    // Banco.ini: otherwise they would share one sale.
    static QString pasta, nome;
    const QString agora = os::ProgramFolder();
    if (agora != pasta || nome.isEmpty()) {
        nome = NomeTerminalDaPasta(agora);
        pasta = agora;
    }
    return nome;
}

QString TDados::GetMacAddress() const {
    return os::MacAddress();
}

void TDados::CarregaConfigEmail() {
    ConfigEmail = TEmail{};
    qryConfig.Close();
    qryConfig.ParamByName("EMPRESA").SetAsInteger(idEmpresa);
    qryConfig.Open();
    CarregaConfigEmail(ConfigEmail);
}

void TDados::CarregaConfigEmail(TEmail& email) {
    if (!qryConfig.Active()) {
        qryConfig.ParamByName("EMPRESA").SetAsInteger(idEmpresa);
        qryConfig.Open();
    }
    if (qryConfig.IsEmpty()) return;
    // the flags are only ever set: callers hand a record whose flags are false
    if (qryConfig.FieldByName("EMAILSSL").AsString() == "S") email.SSL = true;
    if (qryConfig.FieldByName("EMAILTLS").AsString() == "S") email.TLS = true;
    email.usuario = qryConfig.FieldByName("EMAILUSER").AsString();
    email.Senha = Crypt("D", qryConfig.FieldByName("EMAILSENHA").AsString());
    email.servidor = qryConfig.FieldByName("EMAILHOST").AsString();
    email.porta = qryConfig.FieldByName("EMAILPORTA").AsString();
}

} // namespace qelt::core
