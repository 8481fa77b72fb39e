#include "core/screens/configuracoes/FrmTerminais.h"

#include "core/ServicoConfiguracoes.h"
#include "core/screens/configuracoes/ModuloSAT.h"
#include "core/screens/configuracoes/TeclasTela.h"
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/ui/AbreNoSistema.h"
#include "platform/ui/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

IModuloSAT* g_moduloSAT = nullptr;

bool EditandoTerminal(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

// The printer names of this computer's spooler.
QStringList ImpressorasInstaladas() {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!p.waitForFinished(3000) || p.exitCode() != 0) return {};
    QStringList nomes;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
        if (!l.trimmed().isEmpty()) nomes << QString::fromLocal8Bit(l.trimmed());
    return nomes;
}

} // namespace

IModuloSAT* ModuloSAT() {
    return g_moduloSAT;
}
void DefineModuloSAT(IModuloSAT* modulo) {
    g_moduloSAT = modulo;
}

TfrmTerminais::TfrmTerminais(core::TContextoAplicacao& contexto, QWidget* owner)
    : QDialog(owner), contexto_(contexto), qryTerminais(&Dados->Conexao) {
    setWindowTitle(QStringLiteral("Terminais"));
    EscolheArquivo = [this](const QString& titulo, const QString& filtro, const QString& inicio) {
        return QFileDialog::getOpenFileName(this, titulo, inicio, filtro);
    };
    AbreArquivo = [](const QString& arquivo) { ui::AbreNoSistema(QUrl::fromLocalFile(arquivo)); };

    TServicoConfiguracoes(contexto_.Sessao()).PreparaTerminais(qryTerminais);
    qryTerminais.Open();
    qryTerminais.Locate("NOME", Dados->Getcomputer());

    auto* raiz = new QVBoxLayout(this);
    auto* meio = new QHBoxLayout;
    grdTerminais = new QTableView;
    grdTerminais->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTerminais->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTerminais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTerminais->setMaximumWidth(220);
    for (int i = 0; i < qryTerminais.FieldCount(); ++i)
        qryTerminais.Fields(i).Visible = qryTerminais.Fields(i).FieldName() == QLatin1String("NOME");
    qryTerminais.FieldByName("NOME").DisplayLabel = QStringLiteral("Terminal");
    modelo_ = std::make_unique<data::TDataSetModel>(qryTerminais);
    grdTerminais->setModel(modelo_.get());
    grdTerminais->horizontalHeader()->setStretchLastSection(true);
    meio->addWidget(grdTerminais);

    PageControl1 = new QTabWidget;
    PageControl1->addTab(abaImpressao(), QStringLiteral("Impressão"));
    PageControl1->addTab(abaBalancas(), QStringLiteral("Balanças"));
    PageControl1->addTab(abaSAT(), QStringLiteral("SAT"));
    PageControl1->addTab(abaTEF(), QStringLiteral("TEF / POS"));
    PageControl1->addTab(abaPDV(), QStringLiteral("PDV"));
    PageControl1->addTab(abaECF(), QStringLiteral("ECF"));
    PageControl1->addTab(abaConfiguracoes(), QStringLiteral("Configurações"));
    meio->addWidget(PageControl1, 1);
    raiz->addLayout(meio, 1);

    auto* botoes = new QHBoxLayout;
    btnExcluir = new QPushButton(QStringLiteral("F4 | Excluir"));
    btnGravar = new QPushButton(QStringLiteral("F10 | Gravar"));
    btnSair = new QPushButton(QStringLiteral("Esc | Sair"));
    botoes->addWidget(btnExcluir);
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);

    connect(btnGravar, &QPushButton::clicked, this, [this] { protegido([this] { Gravar(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { protegido([this] { Sair(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { protegido([this] { Excluir(); }); });
    connect(grdTerminais->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                if (!atual.isValid() || qryTerminais.RecNo() == atual.row() + 1) return;
                protegido([this, atual] {
                    qryTerminais.CheckBrowseMode(); // moving on posts the row being edited
                    qryTerminais.SetRecNo(atual.row() + 1);
                    editaAtual();
                });
            });

    // "Página Código": the code pages of the receipt-printer component
    Vinculos.Controle<TDBLista>("PAGINA_CODIGO")
        ->DefineOpcoes(PeloTexto({"pcNone", "pc437", "pc850", "pc852", "pc860", "pcUTF8", "pc1252"}));

    teclas_ = new TTeclasTela(this);
    const auto comando = [this](std::function<void()> f) {
        return [this, f] {
            protegido(f);
            return true;
        };
    };
    teclas_->Registra(Qt::Key_F10, comando([this] { Gravar(); }));
    teclas_->Registra(Qt::Key_Escape, comando([this] { Sair(); }));
    teclas_->Registra(Qt::Key_F4, comando([this] { Excluir(); }));
    teclas_->Registra(Qt::Key_F5, [this] {
        if (!cbFlag->hasFocus()) return false;
        protegido([this] { Gravar(); });
        return true;
    });
    teclas_->Observa();
    Vinculos.Carrega();
    if (qryTerminais.RecNo() > 0) grdTerminais->selectRow(qryTerminais.RecNo() - 1);
    resize(900, 600);
}

TfrmTerminais::~TfrmTerminais() {
    grdTerminais->setModel(nullptr);
}

void TfrmTerminais::protegido(const std::function<void()>& f) {
    try {
        f();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmTerminais::editaAtual() {
    if (!qryTerminais.IsEmpty() && qryTerminais.State() == data::TDataSetState::dsBrowse) qryTerminais.Edit();
    Vinculos.Carrega();
}

void TfrmTerminais::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (mostrou_) return;
    mostrou_ = true;
    PageControl1->setCurrentIndex(0);
    QStringList impressoras = ImpressorasInstaladas();
    impressoras << QStringLiteral("/Dev/ttyS0") << QStringLiteral("/Dev/ttyS1") << QStringLiteral("/Dev/USB0")
                << QStringLiteral("/Dev/USB1");
    for (const char* coluna : {"PORTA", "CAMINHO_COZINHA", "CAMINHO_BAR"})
        Vinculos.Controle<TDBLista>(QLatin1String(coluna))->DefineOpcoes(PeloTexto(impressoras));
    Vinculos.Controle<TDBLista>("TIPO_SAT_DLL")
        ->DefineOpcoes(
            PeloTexto({"satNenhum", "satDinamico_cdecl", "satDinamico_stdcall", "mfe_Integrador_XML"}));
    editaAtual();
    const bool restaurante =
        Dados->qryEmpresa.Active() && !Dados->qryEmpresa.IsEmpty() &&
        Dados->qryEmpresa.FieldByName("AUTOPECAS").AsString() == QLatin1String("Restaurante/Lanchonete");
    ckDelivery->setVisible(restaurante);
    ckMesas->setVisible(restaurante);
}

void TfrmTerminais::Gravar() {
    Vinculos.Grava();
    TServicoConfiguracoes(contexto_.Sessao()).GravaTerminal(qryTerminais, true);
    ui::ShowMessage(
        QStringLiteral("Dados gravado com sucesso! Reinicie o sistema para aplicar as configurações."));
    fechando_ = true;
    accept();
}

void TfrmTerminais::Sair() {
    Vinculos.Grava();
    TServicoConfiguracoes(contexto_.Sessao()).GravaTerminal(qryTerminais, false);
    fechando_ = true;
    QDialog::reject();
}

void TfrmTerminais::reject() {
    if (fechando_) {
        QDialog::reject();
        return;
    }
    protegido([this] { Sair(); });
}

void TfrmTerminais::Excluir() {
    if (ui::MessageBox(QStringLiteral("Deseja realmente excluir terminal?"), QStringLiteral("Confirmação"),
                       ui::TMsgButtons::mbYesNo, ui::TMsgIcon::mtConfirmation) == ui::TModalResult::mrYes &&
        !qryTerminais.IsEmpty())
        TServicoConfiguracoes(contexto_.Sessao()).ExcluiTerminal(qryTerminais);
    if (qryTerminais.RecNo() > 0) grdTerminais->selectRow(qryTerminais.RecNo() - 1);
    editaAtual();
}

void TfrmTerminais::TestarSAT() {
    if (!TServicoConfiguracoes(contexto_.Sessao()).ModuloDFeConfigurado())
        throw Exception(QStringLiteral("Módulo DF-e ainda não foi configurado, impossível continuar!"));
    IModuloSAT* sat = ModuloSAT();
    if (sat) sat->ConfiguraSAT();
    ui::ShowMessage(sat && sat->Inicializado() ? QStringLiteral("SAT/MFE Inicializado")
                                               : QStringLiteral("SAT/MFE não Inicializado"));
}

void TfrmTerminais::AbreLogTEF() {
    const QString log = qryTerminais.FieldByName("TEF_LOG").AsString().trimmed();
    if (log.isEmpty()) return;
    // a name with a folder is a full path, else a file of the program folder
    const bool caminho = log.contains(u'\\') || log.contains(u'/');
    AbreArquivo(caminho ? log : os::ProgramFolder() + u'/' + log);
}

void TfrmTerminais::EscolheDLLSAT() {
    const QString arquivo = EscolheArquivo(QStringLiteral("Selecione DLL"),
                                           QStringLiteral("Bibliotecas (*.so *.so.*);;Todos os Arquivos (*)"),
                                           os::ProgramFolder());
    if (arquivo.isEmpty()) return;
    if (!EditandoTerminal(qryTerminais)) qryTerminais.Edit();
    qryTerminais.FieldByName("CAMINHO_SAT_DLL").SetAsString(arquivo);
    Vinculos.Carrega(&qryTerminais);
}

void TfrmTerminais::EscolhePrograma(const QString& coluna) {
    const QString arquivo =
        EscolheArquivo(QStringLiteral("Selecione o caminho"),
                       QStringLiteral("Programas (*);;Todos os Arquivos (*)"), os::ProgramFolder());
    if (arquivo.isEmpty()) return;
    if (!EditandoTerminal(qryTerminais)) qryTerminais.Edit();
    qryTerminais.FieldByName(coluna).SetAsString(QFileInfo(arquivo).fileName());
    Vinculos.Carrega(&qryTerminais);
}

} // namespace qelt::core
