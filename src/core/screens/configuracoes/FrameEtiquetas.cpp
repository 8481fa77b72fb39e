#include "core/screens/configuracoes/FrameEtiquetas.h"

#include "core/ContextoAplicacao.h"
#include "core/ServicoModelosEtiqueta.h"
#include "dados/Dados.h"
#include "platform/Exception.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::core {

namespace {

const QString kCodigoBarra = QStringLiteral("CÓDIGO DE BARRA");

// The sample labels: code, description, quantity, price, reference; and their EAN-13.
const char* const kAmostras[3][5] = {{"001", "BATATA", "05 UN", "R$ 10,00", "REF. 102030"},
                                     {"002", "MELANCIA", "10 UN", "R$ 10,00", "REF. 102030"},
                                     {"003", "BANANA", "10 UN", "R$ 10,00", "REF. 102030"}};
const char* const kEAN[3] = {"9788543105932", "9788543105933", "9788543105933"};
constexpr int kBarras = 5;

bool EditandoEtq(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}

double NumEtq(const data::TDataSet& ds, const char* coluna) {
    return ds.FieldByName(QLatin1String(coluna)).AsFloat();
}

// The queues of this computer's print spooler.
QStringList FilasImpressao() {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!p.waitForFinished(3000) || p.exitCode() != 0) return {};
    QStringList filas;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
        if (!l.trimmed().isEmpty()) filas << QString::fromLocal8Bit(l.trimmed());
    return filas;
}

} // namespace

TFrameEtiquetas::TFrameEtiquetas(TContextoAplicacao& contexto, TVinculos& vinculos, QWidget* pai)
    : QWidget(pai), contexto_(contexto), vinculos_(vinculos) {
    for (auto& itens : ItemMostrado)
        itens.fill(true);
    TDados& d = *Dados;
    Modelos().AbreModelos(d.qryEtiqueta);

    auto* raiz = new QHBoxLayout(this);
    pcEtiquetas = new QStackedWidget;
    raiz->addWidget(pcEtiquetas, 1);

    // Page "Lista"
    auto* lista = new QWidget;
    auto* lv = new QVBoxLayout(lista);
    grdEtiquetas = new QTableView;
    grdEtiquetas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEtiquetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->addWidget(grdEtiquetas, 1);
    auto* lb = new QHBoxLayout;
    btnNovo = new QPushButton(QStringLiteral("Novo"));
    btnAlterar = new QPushButton(QStringLiteral("Alterar"));
    lb->addWidget(btnNovo);
    lb->addWidget(btnAlterar);
    lb->addStretch(1);
    lv->addLayout(lb);
    pcEtiquetas->addWidget(lista);

    // Page "Configurações"
    auto* config = new QWidget;
    auto* cv = new QVBoxLayout(config);
    auto* f = new QFormLayout;
    data::TDataSet& e = d.qryEtiqueta;
    TZormDBEdit* codigo = vinculos_.Edit(e, "CODIGO");
    codigo->setReadOnly(true);
    Linha(f, QStringLiteral("Código"), codigo);
    Linha(f, QStringLiteral("Descrição"), vinculos_.Edit(e, "DESCRICAO"));
    const std::pair<const char*, const char*> medidas[] = {
        {"Largura", "LARGURA"}, {"Altura", "ALTURA"}, {"Esquerda", "ESQUERDA"}, {"Topo", "TOPO"}};
    for (const auto& [legenda, coluna] : medidas)
        Linha(f, QString::fromUtf8(legenda), vinculos_.Edit(e, QLatin1String(coluna)));
    TZormDBEdit* colunas = vinculos_.Edit(e, "COLUNAS");
    colunas->setMaxLength(3);
    Linha(f, QStringLiteral("Colunas"), colunas);
    const std::pair<const char*, const char*> barras[] = {
        {"Barra Altura", "BARRA_ALTURA"}, {"Barra Largura", "BARRA_LARGURA"}, {"Barra Fina", "BARRA_FINA"}};
    for (const auto& [legenda, coluna] : barras) {
        TZormDBEdit* b = vinculos_.Edit(e, QLatin1String(coluna));
        b->setMaxLength(20);
        Linha(f, QString::fromUtf8(legenda), b);
    }
    cbPorta = vinculos_.Lista(e, "PORTA",
                              PeloTexto({"LPT1", "LPT2", "COM1", "COM2", "COM3", "\\\\localhost\\ZEBRA",
                                         "\\\\127.0.0.1\\ARGOX", "Digite a porta"}),
                              true);
    Linha(f, QStringLiteral("Porta"), cbPorta);
    cbModelo = vinculos_.Lista(e, "MODELO", PeloTexto(devices::NomesModelo()));
    Linha(f, QStringLiteral("Modelo"), cbModelo);
    cbDPI = vinculos_.Lista(e, "DPI", PeloTexto(devices::NomesDPI()));
    Linha(f, QStringLiteral("DPI Impressão"), cbDPI);
    cbBackFeed = vinculos_.Lista(e, "BACKFEED", PeloTexto(devices::NomesBackFeed()));
    Linha(f, QStringLiteral("BackFeed"), cbBackFeed);
    cv->addLayout(f);

    grdCampos = new QTableView;
    grdCampos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCampos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cv->addWidget(grdCampos, 1);
    data::TDataSet& c = d.qryEtq_Campos;
    auto* fc = new QHBoxLayout;
    cbCampo = vinculos_.Lista(c, "DESCRICAO",
                              PeloTexto({"CÓDIGO", "DESCRIÇÃO", "CÓDIGO DE BARRA", "REFERÊNCIA", "PREÇO",
                                         "PREÇO ATACADO", "LOCALIZAÇÃO", "UNIDADE", "GRUPO"}));
    fc->addWidget(cbCampo, 2);
    for (const char* coluna : {"COLUNA", "LINHA", "FONTES", "CARACTERES"})
        fc->addWidget(vinculos_.Edit(c, QLatin1String(coluna)));
    cv->addLayout(fc);
    auto* cb = new QHBoxLayout;
    btnNovoCampo = new QPushButton(QStringLiteral("Novo Campo"));
    btnGravarCampo = new QPushButton(QStringLiteral("Gravar Campo"));
    btnExcluirCampo = new QPushButton(QStringLiteral("Excluir Campo"));
    btnGravar = new QPushButton(QStringLiteral("Gravar"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"));
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    for (QPushButton* b : {btnNovoCampo, btnGravarCampo, btnExcluirCampo})
        cb->addWidget(b);
    cb->addStretch(1);
    for (QPushButton* b : {btnGravar, btnVisualizar, btnImprimir})
        cb->addWidget(b);
    cv->addLayout(cb);
    pcEtiquetas->addWidget(config);

    // The preview: up to three sample labels side by side.
    previa_ = new QWidget;
    previa_->setMinimumSize(420, 200);
    for (int i = 0; i < 3; ++i) {
        Amostras[i] = new QFrame(previa_);
        Amostras[i]->setFrameShape(QFrame::Box);
        Amostras[i]->setAutoFillBackground(true);
        for (int k = 0; k < 6; ++k) {
            auto* item = new QLabel(
                k < 5 ? QString::fromLatin1(kAmostras[i][k]) : QString::fromLatin1(kEAN[i]), Amostras[i]);
            if (k == kBarras) item->setFrameShape(QFrame::Box);
            Itens[i][k] = item;
        }
        Amostras[i]->hide();
    }
    raiz->addWidget(previa_);

    const auto protegido = [](const std::function<void()>& f) {
        return [f] {
            try {
                f();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                ui::ShowError(e.Message());
            } catch (const std::exception& e) {
                ui::ShowError(QString::fromUtf8(e.what()));
            }
        };
    };
    connect(btnNovo, &QPushButton::clicked, this, protegido([this] { Novo(); }));
    connect(btnAlterar, &QPushButton::clicked, this, protegido([this] { Alterar(); }));
    connect(grdEtiquetas, &QTableView::doubleClicked, this, protegido([this] { Alterar(); }));
    connect(btnGravar, &QPushButton::clicked, this, protegido([this] { Gravar(); }));
    connect(btnNovoCampo, &QPushButton::clicked, this, protegido([this] { NovoCampo(); }));
    connect(btnGravarCampo, &QPushButton::clicked, this, protegido([this] { GravarCampo(); }));
    connect(btnExcluirCampo, &QPushButton::clicked, this, protegido([this] { ExcluirCampo(); }));
    connect(btnVisualizar, &QPushButton::clicked, this, protegido([this] { Visualizar(); }));
    connect(btnImprimir, &QPushButton::clicked, this, protegido([this] { Imprimir(); }));
    connect(&d.qryEtiqueta, &data::TDataSet::CurrentChanged, this, [this](int) {
        reabreCampos();
        vinculos_.Carrega(&Dados->qryEtiqueta);
    });
    connect(&d.qryEtq_Campos, &data::TDataSet::CurrentChanged, this,
            [this](int) { vinculos_.Carrega(&Dados->qryEtq_Campos); });
    reabreCampos();
    preparaGrades();
}

TFrameEtiquetas::~TFrameEtiquetas() {
    grdEtiquetas->setModel(nullptr);
    grdCampos->setModel(nullptr);
}

TServicoModelosEtiqueta TFrameEtiquetas::Modelos() const {
    return TServicoModelosEtiqueta(contexto_.Sessao());
}

void TFrameEtiquetas::preparaGrades() {
    TDados& d = *Dados;
    for (int i = 0; i < d.qryEtiqueta.FieldCount(); ++i) {
        data::TField& f = d.qryEtiqueta.Fields(i);
        f.Visible = f.FieldName() == QLatin1String("CODIGO") || f.FieldName() == QLatin1String("DESCRICAO");
    }
    d.qryEtiqueta.FieldByName("CODIGO").DisplayLabel = QStringLiteral("Código");
    d.qryEtiqueta.FieldByName("DESCRICAO").DisplayLabel = QStringLiteral("Descrição");
    const std::pair<const char*, const char*> titulos[] = {{"DESCRICAO", "Campo"},
                                                           {"COLUNA", "Coluna"},
                                                           {"LINHA", "Linha"},
                                                           {"FONTES", "T.Fonte"},
                                                           {"CARACTERES", "Caracteres"}};
    for (int i = 0; i < d.qryEtq_Campos.FieldCount(); ++i)
        d.qryEtq_Campos.Fields(i).Visible = false;
    for (const auto& [coluna, titulo] : titulos) {
        data::TField& f = d.qryEtq_Campos.FieldByName(QLatin1String(coluna));
        f.Visible = true;
        f.DisplayLabel = QString::fromUtf8(titulo);
    }
    modeloEtiquetas_ = std::make_unique<data::TDataSetModel>(d.qryEtiqueta);
    modeloCampos_ = std::make_unique<data::TDataSetModel>(d.qryEtq_Campos);
    grdEtiquetas->setModel(modeloEtiquetas_.get());
    grdCampos->setModel(modeloCampos_.get());
    connect(grdEtiquetas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [](const QModelIndex& atual, const QModelIndex&) {
                data::TQuery& e = Dados->qryEtiqueta;
                if (atual.isValid() && e.RecNo() != atual.row() + 1) {
                    e.CheckBrowseMode();
                    e.SetRecNo(atual.row() + 1);
                }
            });
    connect(grdCampos->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [](const QModelIndex& atual, const QModelIndex&) {
                data::TQuery& c = Dados->qryEtq_Campos;
                if (atual.isValid() && c.RecNo() != atual.row() + 1) {
                    c.CheckBrowseMode();
                    c.SetRecNo(atual.row() + 1);
                }
            });
}

void TFrameEtiquetas::reabreCampos() {
    TDados& d = *Dados;
    data::TQuery& e = d.qryEtiqueta;
    if (d.qryEtq_Campos.Active() && EditandoEtq(d.qryEtq_Campos)) d.qryEtq_Campos.Cancel();
    Modelos().AbreCampos(d.qryEtq_Campos,
                         e.Active() && !e.IsEmpty() ? e.FieldByName("CODIGO").AsInteger() : 0);
    vinculos_.Carrega(&d.qryEtq_Campos);
}

void TFrameEtiquetas::AoMostrar() {
    pcEtiquetas->setCurrentIndex(0);
    QStringList portas = devices::TVizeETQ::PortasSeriais();
    portas << QStringLiteral("LPT1") << QStringLiteral("LPT2") << QStringLiteral("LPT3")
           << QStringLiteral("/dev/ttyS0") << QStringLiteral("/dev/ttyS1") << QStringLiteral("/dev/ttyUSB0")
           << QStringLiteral("/dev/ttyUSB1");
    for (const QString& fila : FilasImpressao())
        portas << QStringLiteral("RAW:") + fila;
    QStringList todas = {
        "LPT1",          "LPT2", "COM1", "COM2", "COM3", "\\\\localhost\\ZEBRA", "\\\\127.0.0.1\\ARGOX",
        "Digite a porta"};
    todas << portas;
    cbPorta->DefineOpcoes(PeloTexto(todas));
    // shown only: the layouts keep their own choices until one is edited
    cbDPI->Mostra(devices::dpi203);
    cbModelo->Mostra(devices::etqPpla);
    cbPorta->Mostra(0);
}

void TFrameEtiquetas::Novo() {
    data::TQuery& e = Dados->qryEtiqueta;
    e.CheckBrowseMode();
    e.Append(); // the data module draws the code
    e.FieldByName("CODIGO").SetAsInteger(Dados->Numerador("ETIQUETAS", "CODIGO", "N", "", ""));
    for (const char* coluna : {"LARGURA", "ALTURA", "ESQUERDA", "TOPO", "COLUNAS", "ESPACAMENTO",
                               "BARRA_ALTURA", "BARRA_LARGURA", "BARRA_FINA"})
        e.FieldByName(QLatin1String(coluna)).SetAsInteger(0);
    // the printer choices the lists show
    e.FieldByName("PORTA").SetAsString(cbPorta->currentText());
    e.FieldByName("MODELO").SetAsString(cbModelo->currentText());
    e.FieldByName("DPI").SetAsString(cbDPI->currentText());
    if (cbBackFeed->currentIndex() >= 0) e.FieldByName("BACKFEED").SetAsString(cbBackFeed->currentText());
    vinculos_.Carrega(&e);
    reabreCampos();
    pcEtiquetas->setCurrentIndex(1);
}

void TFrameEtiquetas::Alterar() {
    data::TQuery& e = Dados->qryEtiqueta;
    if (e.IsEmpty()) return;
    if (!EditandoEtq(e)) e.Edit();
    vinculos_.Carrega(&e);
    pcEtiquetas->setCurrentIndex(1);
}

void TFrameEtiquetas::Gravar() {
    data::TQuery& e = Dados->qryEtiqueta;
    vinculos_.Grava(&e);
    if (EditandoEtq(Dados->qryEtq_Campos)) GravarCampo();
    if (EditandoEtq(e)) Modelos().GravaModelo(e);
    pcEtiquetas->setCurrentIndex(0);
}

void TFrameEtiquetas::NovoCampo() {
    data::TQuery& c = Dados->qryEtq_Campos;
    vinculos_.Grava(&Dados->qryEtiqueta);
    if (EditandoEtq(c)) GravarCampo();
    c.Append(); // the data module posts the layout first and refuses a sixth field silently
    vinculos_.Carrega(&c);
}

void TFrameEtiquetas::GravarCampo() {
    data::TQuery& c = Dados->qryEtq_Campos;
    vinculos_.Grava(&c);
    if (EditandoEtq(c)) Modelos().GravaCampo(c);
}

void TFrameEtiquetas::ExcluirCampo() {
    data::TQuery& c = Dados->qryEtq_Campos;
    if (EditandoEtq(c)) c.Cancel();
    if (c.IsEmpty()) return;
    Modelos().ExcluiCampo(c);
    vinculos_.Carrega(&c);
}

std::array<int, 6> TFrameEtiquetas::Posicoes() {
    std::array<int, 6> posicoes{};
    data::TQuery& c = Dados->qryEtq_Campos;
    c.CheckBrowseMode();
    c.First();
    for (int k = 0; k < 5 && !c.Eof(); ++k, c.Next()) {
        const bool barras = c.FieldByName("DESCRICAO").AsString() == kCodigoBarra;
        posicoes[barras ? kBarras : k] = c.RecNo();
    }
    return posicoes;
}

void TFrameEtiquetas::Visualizar() {
    TDados& d = *Dados;
    data::TQuery& e = d.qryEtiqueta;
    vinculos_.Grava(&e);
    if (EditandoEtq(e)) Modelos().GravaModelo(e);
    for (int i = 0; i < 3; ++i) {
        Amostras[i]->hide();
        AmostraMostrada[i] = false;
        ItemMostrado[i].fill(false);
    }
    const int colunas = e.FieldByName("COLUNAS").AsInteger();
    const int quantas = colunas < 2 ? 1 : (colunas <= 3 ? colunas : 0);
    const double largura = NumEtq(e, "LARGURA") * 3;
    double esquerda = NumEtq(e, "ESQUERDA");
    for (int i = 0; i < quantas; ++i) {
        QFrame* a = Amostras[i];
        a->setGeometry(static_cast<int>(esquerda), static_cast<int>(NumEtq(e, "TOPO")),
                       static_cast<int>(largura), static_cast<int>(NumEtq(e, "ALTURA")));
        esquerda += largura + NumEtq(e, "ESQUERDA");
        for (QLabel* item : Itens[i])
            item->hide();
        Itens[i][kBarras]->resize(static_cast<int>(NumEtq(e, "BARRA_LARGURA") * 40),
                                  static_cast<int>(NumEtq(e, "BARRA_ALTURA") * 5));
        data::TQuery& c = d.qryEtq_Campos;
        const std::array<int, 6> posicoes = Posicoes();
        for (int k = 0; k < 6; ++k) {
            if (posicoes[k] == 0) continue;
            c.SetRecNo(posicoes[k]);
            QLabel* item = Itens[i][k];
            item->move(c.FieldByName("COLUNA").AsInteger() * 5, c.FieldByName("LINHA").AsInteger() * 5);
            if (k != kBarras) {
                QFont fonte = item->font();
                fonte.setPixelSize(std::max(1, c.FieldByName("FONTES").AsInteger() * 5));
                item->setFont(fonte);
                item->adjustSize();
            }
            item->show();
            ItemMostrado[i][k] = true;
        }
        a->show();
        AmostraMostrada[i] = true;
    }
}

void TFrameEtiquetas::Imprimir() {
    TDados& d = *Dados;
    const QString texto =
        ui::Messages().InputBox(QStringLiteral("Quantidade"), QStringLiteral("Informe o numero de cópias"),
                                QStringLiteral("1"), false);
    bool ok = false;
    int copias = texto.trimmed().toInt(&ok);
    if (!ok) copias = 1;

    ETQ.Desativar();
    ETQ.Ajustes.DPI = static_cast<devices::TVizeETQDPI>(std::max(cbDPI->currentIndex(), 0));
    ETQ.SetModelo(static_cast<devices::TVizeETQModelo>(std::max(cbModelo->currentIndex(), 0)));
    ETQ.Porta = cbPorta->currentText();
    ETQ.Ajustes.LimparMemoria = true;
    ETQ.Ajustes.Temperatura = 15;
    ETQ.Ajustes.Velocidade = -1;
    ETQ.Ajustes.BackFeed = static_cast<devices::TVizeETQBackFeed>(std::max(cbBackFeed->currentIndex(), 0));
    ETQ.Ajustes.Unidade = devices::etqMilimetros;
    ETQ.Ativar();

    const data::TQuery& e = d.qryEtiqueta;
    const bool fonteNumero = ETQ.Modelo() == devices::etqPpla || ETQ.Modelo() == devices::etqPplb;
    data::TQuery& c = d.qryEtq_Campos;
    const std::array<int, 6> posicoes = Posicoes();
    try {
        for (int i = 0; i < 3; ++i) {
            if (!AmostraMostrada[i]) continue;
            const double deslocamento = i * NumEtq(e, "LARGURA");
            // each item at the row that placed it, as the preview shows it
            for (int k = 0; k < 6; ++k) {
                if (!ItemMostrado[i][k] || posicoes[k] == 0) continue;
                c.SetRecNo(posicoes[k]);
                const double horizontal = c.FieldByName("COLUNA").AsInteger() + deslocamento;
                const double vertical = c.FieldByName("LINHA").AsInteger();
                const data::TField& fonte = c.FieldByName("FONTES");
                if (k == kBarras)
                    ETQ.ImprimirBarras(devices::orNormal, devices::barEAN13,
                                       static_cast<int>(NumEtq(e, "BARRA_LARGURA")),
                                       static_cast<int>(NumEtq(e, "BARRA_FINA")), vertical, horizontal,
                                       QString::fromLatin1(kEAN[i]), NumEtq(e, "BARRA_ALTURA"));
                else if (k == 0 || !fonteNumero)
                    ETQ.ImprimirTexto(devices::orNormal, fonte.AsString(), 1, 1, vertical, horizontal,
                                      QString::fromLatin1(kAmostras[i][k]));
                else
                    ETQ.ImprimirTexto(devices::orNormal, fonte.IsNull() ? 2 : fonte.AsInteger(), 1, 1,
                                      vertical, horizontal, QString::fromLatin1(kAmostras[i][k]));
            }
        }
        ETQ.Imprimir(copias);
    } catch (...) {
        ETQ.Desativar();
        throw;
    }
    ETQ.Desativar();
}

} // namespace qelt::core
