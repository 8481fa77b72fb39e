#include "core/screens/configuracoes/FrmConfig.h"

#include "core/EmailContador.h"
#include "core/ServicoConfiguracoes.h"
#include "core/screens/configuracoes/FrameEtiquetas.h"
#include "core/screens/configuracoes/FrmSelecionaCertificado.h"
#include "core/screens/configuracoes/FrmVIZeGTIN.h"
#include "core/screens/configuracoes/TeclasTela.h"
#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "platform/os/Os.h"
#include "platform/ui/Dialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace qelt::core {

namespace {

const char* const kSegredosConfig[] = {"EMAILSENHA",  "SENHACERTIFICADO", "TOKEN",
                                       "PROXY_SENHA", "CODIGO_ATIVACAO",  "CHAVE_ACESSO_MFE"};

bool EditandoConfig(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

// Writes a secret's plain text into the row without the checks meant for typed values.
void DefineSemConferir(data::TField& f, const QString& valor) {
    auto conferencia = std::move(f.OnValidate);
    f.OnValidate = nullptr;
    try {
        f.SetAsString(valor);
    } catch (...) {
        f.OnValidate = std::move(conferencia);
        throw;
    }
    f.OnValidate = std::move(conferencia);
}

// The settings row in edit mode with its secrets as plain text (a value stored before
// secrets were enciphered is taken as it stands).
void EditaDecifrada(data::TDataSet& config) {
    config.Edit();
    for (const char* coluna : kSegredosConfig) {
        data::TField& f = config.FieldByName(QLatin1String(coluna));
        const QString armazenado = f.AsString();
        const QString plano = LeSegredoConfiguracao(armazenado);
        if (plano != armazenado) DefineSemConferir(f, plano);
    }
}

// Posts the settings row; the data module enciphers the secrets as it posts, so a refused
// post gets the plain values back for the user to correct and save again.
void PostaConfig(data::TDataSet& config, const std::function<void()>& posta) {
    QList<QPair<QString, QString>> planos;
    if (EditandoConfig(config))
        for (const char* coluna : kSegredosConfig)
            planos.append({QLatin1String(coluna), config.FieldByName(QLatin1String(coluna)).AsString()});
    try {
        posta();
    } catch (...) {
        if (EditandoConfig(config))
            for (const auto& [coluna, valor] : planos)
                DefineSemConferir(config.FieldByName(coluna), valor);
        throw;
    }
}

QString ErroTextoConfig(const std::exception& e) {
    if (const auto* q = dynamic_cast<const Exception*>(&e)) return q->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

TfrmConfig::TfrmConfig(core::TContextoAplicacao& contexto, QWidget* owner)
    : QDialog(owner), contexto_(contexto) {
    setWindowTitle(QStringLiteral("Configurações"));
    NFe.SSL().PastaCertificados = os::ProgramFolder() + QStringLiteral("/Certificados");
    EscolhePasta = [this](const QString& inicio) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione a pasta"), inicio);
    };
    EscolheArquivo = [this](const QString& titulo, const QString& filtro, const QString& inicio) {
        return QFileDialog::getOpenFileName(this, titulo, inicio, filtro);
    };
    EscolheCertificado = [this](fiscal::TDFeSSL& ssl) {
        return TfrmSelecionaCertificado::Escolhe(ssl, this);
    };
    abre();
    criaAbas();
    teclas_ = new TTeclasTela(this);
    teclas_->Registra(Qt::Key_F10, [this] {
        btnGravarClick();
        return true;
    });
    teclas_->Registra(Qt::Key_F2, [] { return true; }); // the caption's key does nothing here
    teclas_->Registra(Qt::Key_Escape, [this] {
        Sair();
        return true;
    });
    teclas_->Observa();
    Vinculos.Carrega();
    PageControl1->setCurrentIndex(0);
}

TfrmConfig::~TfrmConfig() = default;

void TfrmConfig::abre() {
    TDados& d = *Dados;
    const int empresa = d.EmpresaAtual();
    if (empresa != 0) {
        d.qryConfig.Close();
        d.qryConfig.ParamByName("EMPRESA").SetAsInteger(empresa);
        d.qryConfig.Open();
    }
    d.qrySped_Config.Close();
    d.qrySped_Config.ParamByName("EMPRESA").SetAsInteger(empresa);
    d.qrySped_Config.Open();
    d.qryParametro.Close();
    d.qryParametro.Open();

    if (d.qryParametro.IsEmpty()) {
        d.qryParametro.Append();
        d.qryParametro.FieldByName("CODIGO").SetAsInteger(1);
        d.qryParametro.FieldByName("VERSAO").SetAsInteger(420);
    } else {
        d.qryParametro.Edit();
    }
    if (!d.qryConfig.Active()) {
        d.qryConfig.ParamByName("EMPRESA").SetAsInteger(empresa);
        d.qryConfig.Open();
    }
    if (!d.qryConfig.IsEmpty())
        EditaDecifrada(d.qryConfig);
    else
        d.qryConfig.Append();
    if (d.qrySped_Config.IsEmpty())
        d.qrySped_Config.Append();
    else
        d.qrySped_Config.Edit();

    d.CriaPastas();
    TServicoConfiguracoes::PreencheCTe(d.qryConfig);
}

void TfrmConfig::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrou_) return;
    mostrou_ = true;
    Etiquetas->AoMostrar();
    const TServicoConfiguracoes servico(contexto_.Sessao());
    const bool temContador = servico.TemContador();
    edtEmailContador->setVisible(temContador);
    lblEmailContador->setVisible(temContador);
    edtEmailContador->setText(servico.EmailContador());
}

void TfrmConfig::Gravar() {
    TDados& d = *Dados;
    Vinculos.Grava();
    PostaConfig(d.qryConfig, [&] {
        TServicoConfiguracoes(contexto_.Sessao())
            .GravaConfigFiscal({&d.qryParametro, &d.qrySped_Config, &d.qryConfig});
    });
    Etiquetas->Gravar();
    d.Conexao.CommitRetaining();
    accept();
}

void TfrmConfig::btnGravarClick() {
    try {
        Gravar();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ui::ShowError(ErroTextoConfig(e));
    }
}

void TfrmConfig::Sair() {
    if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair da tela?"),
                     QStringLiteral("Confirmação")))
        QDialog::reject();
}

void TfrmConfig::reject() {
    Sair();
}

void TfrmConfig::aplicaBibliotecasDaLinha() {
    const data::TDataSet& c = Dados->qryConfig;
    TBibliotecasSSL b;
    b.SSLLib = c.FieldByName("TIPO_EMISSAO").AsInteger();
    b.CryptLib = c.FieldByName("CRYPTLIB").AsString().toInt();
    b.HttpLib = c.FieldByName("HTTPLIB").AsString().toInt();
    b.XmlSignLib = c.FieldByName("XMLSIGN").AsString().toInt();
    TServicoConfiguracoes::AplicaBibliotecas(NFe.Configuracoes().Geral(), b);
}

void TfrmConfig::TipoEmissaoEscolhido() {
    data::TDataSet& c = Dados->qryConfig;
    if (!EditandoConfig(c)) return;
    const TBibliotecasSSL b = TServicoConfiguracoes::AplicaSSLLib(NFe.Configuracoes().Geral(),
                                                                  c.FieldByName("TIPO_EMISSAO").AsInteger());
    c.FieldByName("CRYPTLIB").SetAsString(QString::number(b.CryptLib));
    c.FieldByName("HTTPLIB").SetAsString(QString::number(b.HttpLib));
    c.FieldByName("XMLSIGN").SetAsString(QString::number(b.XmlSignLib));
    Vinculos.Carrega(&c);
}

void TfrmConfig::TipoEmissaoSaida() {
    TServicoConfiguracoes::AjustaOrigemCertificado(Dados->qryConfig);
    Vinculos.Carrega(&Dados->qryConfig);
}

void TfrmConfig::RegimeSaida() {
    data::TDataSet& s = Dados->qrySped_Config;
    if (!EditandoConfig(s)) return;
    TServicoConfiguracoes::AplicaRegime(s);
    Vinculos.Carrega(&s);
}

void TfrmConfig::EmailContadorSaida() {
    const QString email = edtEmailContador->text().trimmed();
    if (email.isEmpty()) return;
    GravaEmailContador(contexto_.Sessao(), email);
}

void TfrmConfig::VerificarValidade() {
    TDados& d = *Dados;
    data::TDataSet& c = d.qryConfig;
    if (EditandoConfig(c)) {
        Vinculos.Grava(&c);
        PostaConfig(c, [&] { TServicoConfiguracoes(contexto_.Sessao()).GravaConfigFiscal({&c}); });
        d.Conexao.CommitRetaining();
        d.qryConfig.Refresh();
        // the row is edited on: its secrets plain again, as when the screen opened
        EditaDecifrada(c);
        Vinculos.Carrega(&c);
    }
    fiscal::TDFeSSL& ssl = NFe.SSL();
    ssl.DescarregarCertificado();
    const QDateTime validade = TServicoConfiguracoes::ValidadeCertificado(
        ssl, c, LeSegredoConfiguracao(c.FieldByName("SENHACERTIFICADO").AsString()));
    ui::ShowMessage(QStringLiteral("Válido até ") + validade.toString(QStringLiteral("dd/MM/yyyy")));
}

void TfrmConfig::EscolheCertificadoArquivo() {
    const QString arquivo =
        EscolheArquivo(QStringLiteral("Selecione o Certificado"),
                       QStringLiteral("Arquivos PFX (*.pfx);;Todos os Arquivos (*)"), os::ProgramFolder());
    if (arquivo.isEmpty()) return;
    data::TDataSet& c = Dados->qryConfig;
    if (c.State() == data::TDataSetState::dsBrowse) c.Edit();
    c.FieldByName("CAMINHO_CERTIFICADO").SetAsString(arquivo);
    Vinculos.Carrega(&c);
}

void TfrmConfig::EscolheCertificadoStore() {
    aplicaBibliotecasDaLinha();
    // a cancelled choice keeps the serial the row holds
    const QString serie = EscolheCertificado(NFe.SSL());
    if (serie.isEmpty()) return;
    data::TDataSet& c = Dados->qryConfig;
    if (c.State() == data::TDataSetState::dsBrowse) c.Edit();
    c.FieldByName("NUMEROSERIECERTFICADO").SetAsString(serie);
    Vinculos.Carrega(&c);
}

void TfrmConfig::EscolheLogo() {
    const QString arquivo =
        EscolheArquivo(QStringLiteral("Selecione o Logo"),
                       QStringLiteral("Arquivos BMP (*.bmp);;Todos os Arquivos (*)"), os::ProgramFolder());
    if (arquivo.isEmpty()) return;
    data::TDataSet& c = Dados->qryConfig;
    if (c.State() == data::TDataSetState::dsBrowse) c.Edit();
    c.FieldByName("LOGOMARCA").SetAsString(arquivo);
    Vinculos.Carrega(&c);
}

void TfrmConfig::AbreGTIN() {
    ui::ExecModal(TfrmVIZeGTIN::Instancia());
}

} // namespace qelt::core
