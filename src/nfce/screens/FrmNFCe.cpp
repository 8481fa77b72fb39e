#include "nfce/screens/FrmNFCe.h"

#include "dados/Dados.h"
#include "dados/SegredosConfiguracao.h"
#include "dados/SessaoDados.h"
#include "dfe/ParametrosNFe.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "nfce/CompartilhaNFCe.h"
#include "nfce/ReenvioNFCe.h"
#include "nfe/screens/FrmEmail.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Dialogs.h"
#include "printouts/danfe/VizeDANFeBase.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace qelt::nfce {

namespace {

QString periodoTextoNFCe(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TfrmNFCe::TfrmNFCe(core::TContextoAplicacao& contexto, QWidget* parent, bool monitor)
    : QWidget(parent), contexto_(contexto), Monitor(monitor) {
    setObjectName(monitor ? QStringLiteral("frmContigencias") : QStringLiteral("frmNFCe"));
    setWindowTitle(monitor ? QStringLiteral("Notas em contingência") : QStringLiteral("NFC-e"));
    buscas_.setMaxThreadCount(2);
    if (core::Dados) {
        qryVenda.SetConnection(&core::Dados->Conexao);
        qryItem.SetConnection(&core::Dados->Conexao);
    }
    qryItem.SetSQL(SqlItensListaNFCe());
    VIZeNFe1.Configuracoes().Geral().SetModeloDF(fiscal::nfe::moNFCe);
    VIZeNFe1.SetDANFE(&VIZeNFeDANFCeFortes1);
    VIZeNFeDANFCeFortes1.MostraPreview = true;
    VIZeNFeDANFCeFortes1.Margens = {5, 5, 4, 4}; // top, bottom, left, right
    VIZeNFeDANFCeFortes1.Casas = {2, 2};
    montaTela();
    const QDate hoje = contexto_.Relogio().Hoje();
    maskInicio->setText(periodoTextoNFCe(QDate(hoje.year(), hoje.month(), 1)));
    maskFim->setText(periodoTextoNFCe(hoje));
    if (core::Dados) {
        core::Dados->Habilitacoes(core::Dados->aMenu, objectName());
        podeEditar_ = core::Dados->Permite(QStringLiteral("EDITAR"));
    }
    btnTransmitir->setVisible(podeEditar_);
    montaLote();
    btnCancelar->setVisible(podeEditar_);
    bbInutilizar->setVisible(podeEditar_);
    montaRecuperacao(); // recovery, report and accountant export commands
    if (Monitor) preparaMonitor();
}

TfrmNFCe::~TfrmNFCe() {
    buscas_.waitForDone();
    delete DBGrid1;
    delete DBGrid2;
    delete modeloVenda_;
    delete modeloItem_;
}

void TfrmNFCe::montaTela() {
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lblChave = new QLabel(QStringLiteral("CHAVE NFC-e:"), this);
    lblChave->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTotal = new QLabel(QStringLiteral("TOTAL DE NFC-E  |"), this);
    topo->addWidget(lblChave, 1);
    topo->addWidget(lblTotal);
    raiz->addLayout(topo);

    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("F12  | Filtrar "), this));
    maskInicio = new QLineEdit(this);
    maskFim = new QLineEdit(this);
    for (QLineEdit* m : {maskInicio, maskFim})
        m->setInputMask(QStringLiteral("99/99/9999;_"));
    lblDescricao = new QLabel(QStringLiteral("Localizar"), this);
    edtLoc = new QLineEdit(this);
    edtLoc->setObjectName(QStringLiteral("edtLoc"));
    edtLoc->setMaxLength(44);
    edtLoc->setToolTip(QStringLiteral("Digite aqui sua pesquisa"));
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar Período"), this);
    // each box after its own word: "de" before the start, "até" before the end
    filtro->addWidget(new QLabel(QStringLiteral("Período de"), this));
    filtro->addWidget(maskInicio);
    filtro->addWidget(new QLabel(QStringLiteral("até"), this));
    filtro->addWidget(maskFim);
    filtro->addWidget(lblDescricao);
    filtro->addWidget(edtLoc, 1);
    filtro->addWidget(btnFiltrar);
    raiz->addLayout(filtro);

    TabSet1 = new QTabBar(this);
    for (int aba = 0; aba < kAbasListaNFCe; ++aba)
        TabSet1->addTab(TituloDaAbaNFCe(aba));
    TabSet1->setVisible(!Monitor);
    raiz->addWidget(TabSet1);

    PageControl = new QTabWidget(this);
    DBGrid1 = new QTableView;
    DBGrid2 = new QTableView;
    for (QTableView* g : {DBGrid1, DBGrid2}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    PageControl->addTab(DBGrid1, QStringLiteral("Vendas"));
    PageControl->addTab(DBGrid2, QStringLiteral("Itens"));
    raiz->addWidget(PageControl, 1);

    auto* barra = new QHBoxLayout;
    btnTransmitir = new QPushButton(QStringLiteral("F5\r\nTransmitir"), this);
    btnImprimir = new QPushButton(QStringLiteral("F6\r\nImprimir"), this);
    btnEmail = new QPushButton(QStringLiteral("F8\r\nEmail"), this);
    btnWhats = new QPushButton(QStringLiteral("F1\r\nEnviar para\r\nWhatsapp"), this);
    cxVisualizar = new QPushButton(QStringLiteral("F12\r\nVisualizar\r\nNFCe"), this);
    barra->addWidget(btnTransmitir);
    barra->addWidget(cxVisualizar);
    barra->addWidget(btnImprimir);
    barra->addWidget(btnEmail);
    barra->addWidget(btnWhats);
    montaCancelamento();
    barra->insertWidget(0, btnCancelar);
    barra->insertWidget(1, bbInutilizar);
    // the monitor offers only the WhatsApp send, through Ctrl+E
    for (QPushButton* b : {btnImprimir, btnEmail, btnWhats, cxVisualizar})
        b->setVisible(!Monitor);
    barra->addStretch();
    raiz->addLayout(barra);

    modeloVenda_ = new data::TDataSetModel(qryVenda, this);
    modeloItem_ = new data::TDataSetModel(qryItem, this);
    DBGrid1->setModel(modeloVenda_);
    DBGrid2->setModel(modeloItem_);
    // striped rows by record number: odd records on $F1ECE7, even ones on $FAF8F5 (BGR)
    modeloVenda_->RowColors = [](int linha) {
        return std::make_pair(QColor(linha % 2 ? 0xF5F8FA : 0xE7ECF1), QColor(Qt::darkBlue));
    };
    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView::item:selected { background-color: #C0C0C0; color: black; font-weight: bold; }"));

    connect(btnFiltrar, &QPushButton::clicked, this, [this] { btnFiltrarClick(); });
    connect(edtLoc, &QLineEdit::textChanged, this, [this] { localiza(); });
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { localiza(); });
    connect(btnTransmitir, &QPushButton::clicked, this, [this] { btnTransmitirClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmailClick(); });
    connect(btnWhats, &QPushButton::clicked, this, [this] { btnWhatsClick(); });
    connect(cxVisualizar, &QPushButton::clicked, this, [this] { cxVisualizarClick(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int secao) { TituloClicado(DBGrid1->horizontalHeader()->visualIndex(secao)); });
    connect(modeloVenda_, &QAbstractItemModel::modelReset, this, [this] {
        // the twelve columns in grid order, whatever order the query gives them
        QHeaderView* h = DBGrid1->horizontalHeader();
        for (int c = 0; c < modeloVenda_->columnCount(); ++c)
            DBGrid1->setColumnHidden(c, true);
        modeloVenda_->BoldTitleColumn = -1;
        for (int pos = 0; pos < kColunasNFCe; ++pos)
            for (int c = 0; c < modeloVenda_->columnCount(); ++c) {
                if (modeloVenda_->FieldOfColumn(c).FieldName().compare(
                        QLatin1String(kColunasListaNFCe[pos].Campo), Qt::CaseInsensitive) != 0)
                    continue;
                DBGrid1->setColumnHidden(c, false);
                h->moveSection(h->visualIndex(c), pos);
                modeloVenda_->FieldOfColumn(c).DisplayLabel =
                    (pos == idx ? QStringLiteral(">>") : QString()) +
                    QString::fromUtf8(kColunasListaNFCe[pos].Titulo);
                if (pos == idx) modeloVenda_->BoldTitleColumn = c;
            }
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid() && qryVenda.Active()) qryVenda.SetRecNo(i.row() + 1);
                abreItens();
            });
    montaDetalhes();
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TfrmNFCe::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    if (core::Dados) {
        core::TDados& d = *core::Dados;
        d.qryTerminal.Close();
        d.qryTerminal.ParamByName(QStringLiteral("NOME")).SetAsString(d.NomeTerminal);
        d.qryTerminal.Open();
        // the monitor positions the terminal row without a word
        if (d.qryTerminal.IsEmpty() && !Monitor) ui::ShowMessage(QStringLiteral("Terminal não cadastrado!"));
    }
    if (Monitor) {
        btnFiltrarClick();
    } else {
        // the click on the first title turns the first list to newest first
        idx = 0;
        TituloClicado(0);
    }
    edtLoc->setFocus();
}

void TfrmNFCe::btnFiltrarClick() {
    localiza();
    edtLoc->setFocus();
}

void TfrmNFCe::TituloClicado(int coluna) {
    const TOrdemListaNFCe o = ClicaTituloNFCe({idx, vOrdem == QLatin1String(" DESC")}, coluna);
    idx = o.Coluna;
    vOrdem = o.Decrescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    if (idx >= 0 && idx < kColunasNFCe && !Monitor)
        lblDescricao->setText(QStringLiteral("Localizar <<") +
                              QString::fromUtf8(kColunasListaNFCe[idx].Titulo) + QStringLiteral(">>"));
    localiza();
    if (idx == 2)
        maskInicio->setFocus();
    else
        edtLoc->setFocus();
}

void TfrmNFCe::localiza() {
    TFiltroListaNFCe f;
    f.Monitor = Monitor;
    if (core::Dados) {
        core::TDados& d = *core::Dados;
        f.Empresa = d.idEmpresa;
        if (d.qryEmpresa.Active() && !d.qryEmpresa.IsEmpty()) {
            f.Empresa = d.qryEmpresa.FieldByName(QStringLiteral("CODIGO")).AsInteger();
            if (const data::TField* p = d.qryEmpresa.FindField(QStringLiteral("PESQUISA_POR_PARTE")))
                f.PesquisaPorParte = p->AsString() == QLatin1String("S");
        }
    }
    f.Inicio = maskInicio->text();
    f.Fim = maskFim->text();
    f.Coluna = idx;
    f.Texto = edtLoc->text();
    f.Aba = TabSet1->currentIndex() < 0 ? 0 : TabSet1->currentIndex();
    f.Decrescente = vOrdem == QLatin1String(" DESC");
    const quint64 ticket = sequencia_.Inicia();
    QPointer<TfrmNFCe> tela(this);
    buscas_.start([f, ticket, tela] {
        const std::optional<TConsultaListaNFCe> consulta = MontaConsultaListaNFCe(f);
        QMetaObject::invokeMethod(
            qApp,
            [tela, ticket, consulta] {
                if (tela) tela->aplicaBusca(ticket, consulta);
            },
            Qt::QueuedConnection);
    });
}

void TfrmNFCe::AguardaBuscas() {
    // a search's rows start the header total's sum on the pool: wait for that one too
    do {
        buscas_.waitForDone();
        QCoreApplication::processEvents();
    } while (totaisPendentes_ > 0 || buscas_.activeThreadCount() > 0);
}

void TfrmNFCe::aplicaBusca(quint64 ticket, const std::optional<TConsultaListaNFCe>& consulta) {
    // a period that is no date keeps the rows of the last search that had one
    if (!consulta || !core::Dados || !sequencia_.Aceita(ticket)) return;
    qryVenda.Close();
    if (!consulta->Vazia) {
        qryVenda.SetSQL(consulta->Sql);
        qryVenda.UpdateTableName = QStringLiteral("NFCE_MASTER");
        qryVenda.KeyFields = QStringLiteral("CODIGO");
        for (auto it = consulta->Params.cbegin(); it != consulta->Params.cend(); ++it)
            qryVenda.ParamByName(it.key()).Value = it.value();
        try {
            qryVenda.Open(); // the first packet; the grid fetches the rest as it scrolls
        } catch (const std::exception& e) {
            qWarning("Lista de NFC-e: %s", e.what());
            qryVenda.Close();
        }
    }
    // the total of the rows shown before stays until the new sum arrives
    if (!qryVenda.Active())
        lblTotal->setText(QStringLiteral("TOTAL DE NFC-E  |  ") + QLocale().toCurrencyString(0.0));
    if (qryVenda.Active()) {
        // the header total reads every row of the period: it follows once the first rows show
        const TConsultaListaNFCe c = *consulta;
        QPointer<TfrmNFCe> tela(this);
        ++totaisPendentes_;
        QMetaObject::invokeMethod(
            this,
            [tela, ticket, c] {
                if (!tela) return;
                --tela->totaisPendentes_;
                if (!tela->sequencia_.Atual(ticket) || !core::Dados) return;
                double valor = 0;
                try {
                    valor = TotalListaNFCe(core::Dados->Conexao, c);
                } catch (const std::exception& e) {
                    qWarning("Total da lista de NFC-e: %s", e.what());
                }
                tela->lblTotal->setText(QStringLiteral("TOTAL DE NFC-E  |  ") +
                                        QLocale().toCurrencyString(valor));
            },
            Qt::QueuedConnection);
    }
    if (qryVenda.Active() && !qryVenda.IsEmpty()) DBGrid1->selectRow(0);
    abreItens();
}

QVariant TfrmNFCe::campoAtual(const QString& campo) const {
    if (!qryVenda.Active() || qryVenda.IsEmpty()) return {};
    const int linha = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    const_cast<data::TQuery&>(qryVenda).SetRecNo(linha + 1);
    return qryVenda.FieldByName(campo).Value();
}

void TfrmNFCe::abreItens() {
    const QVariant codigo = campoAtual(QStringLiteral("CODIGO"));
    lblChave->setText(QStringLiteral("CHAVE NFC-e: ") + campoAtual(QStringLiteral("CHAVE")).toString());
    qryItem.Close();
    if (!codigo.isValid() || !core::Dados) return;
    qryItem.ParamByName(QStringLiteral("CODIGO")).Value = codigo;
    qryItem.Open();
}

bool TfrmNFCe::configuraComponente() {
    data::TQuery& config = core::Dados->qryConfig;
    config.Close();
    config.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(core::Dados->idEmpresa);
    config.Open();
    if (config.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Configure os parametros para emissão do NFCe!"));
        return false;
    }
    dfe::ConfiguraComponenteNFe(
        VIZeNFe,
        dfe::LeParametrosNFe(config, [](const QString& s) { return core::LeSegredoConfiguracao(s); }),
        QStringLiteral("NFCe"), nullptr);
    return true;
}

bool TfrmNFCe::notaPodeSerEnviada() {
    if (!campoAtual(QStringLiteral("CODIGO")).isValid()) {
        ui::ShowMessage(QStringLiteral("Nenhuma NFC-e na lista: pesquise as notas a enviar primeiro."));
        return false;
    }
    const QString situacao = campoAtual(QStringLiteral("SITUACAO")).toString().trimmed();
    if (TServicoReenvioNFCe::PodeReenviar(situacao)) return true;
    ui::ShowMessage(QStringLiteral("A NFC-e selecionada não está pendente de envio (situação \"%1\").\r"
                                   "Só são enviadas as notas OFF Line, gravadas ou em duplicidade: selecione "
                                   "uma delas na lista.")
                        .arg(situacao));
    return false;
}

void TfrmNFCe::btnTransmitirClick() {
    // the edit right shows the command; the monitor hides its button bar but keeps the command
    if (!podeEditar_ || !btnTransmitir->isEnabled() || !core::Dados) return;
    if (!notaPodeSerEnviada()) return;
    btnTransmitir->setEnabled(false);
    struct Reabilita {
        QPushButton* b;
        ~Reabilita() { b->setEnabled(true); }
    } reabilita{btnTransmitir};
    if (!configuraComponente()) return;
    // the monitor's F5 sends the current note only
    const bool todos =
        !Monitor && ui::AskYesNo(QStringLiteral("Deseja Enviar Todos?"), QStringLiteral("Confirmação"));
    const QList<int> codigos =
        todos ? codigosDaLinhaAtual() : QList<int>{campoAtual(QStringLiteral("CODIGO")).toInt()};
    // a rebuild error ends the run at that note and the list is not searched again
    if (!reenviaNotas(codigos, todos)) return;
    btnFiltrarClick();
}

void TfrmNFCe::btnImprimirClick() {
    if (!campoAtual(QStringLiteral("CODIGO")).isValid() || !dfe::dmNFe || !btnImprimir->isEnabled()) return;
    btnImprimir->setEnabled(false);
    try {
        dfe::dmNFe->ImprimirNFe(campoAtual(QStringLiteral("XML")).toString(),
                                campoAtual(QStringLiteral("SITUACAO")).toString(), QStringLiteral("NFCe"),
                                campoAtual(QStringLiteral("TRIB_FED")).toDouble(),
                                campoAtual(QStringLiteral("TRIB_MUN")).toDouble(),
                                campoAtual(QStringLiteral("TRIB_EST")).toDouble());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    btnImprimir->setEnabled(true);
}

void TfrmNFCe::btnEmailClick() {
    if (!dfe::dmNFe || !core::Dados) return;
    try {
        core::Dados->AbreTerminal();
        dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
        nfe::TFrmEmail email(this);
        const QString numero = campoAtual(QStringLiteral("NUMERO")).toString();
        const QString xml = campoAtual(QStringLiteral("XML")).toString();
        email.vNome = core::Dados->qryEmpresa.Active() && !core::Dados->qryEmpresa.IsEmpty()
                          ? core::Dados->qryEmpresa.FieldByName(QStringLiteral("FANTASIA")).AsString()
                          : QString();
        email.vTipo = QStringLiteral("NFCE");
        email.eNotaFiscal = true;
        email.AnexaArquivo = false;
        fiscal::nfe::TNotasFiscais& notas = dfe::dmNFe->VIZeNFe.NotasFiscais();
        notas.Clear();
        if (!xml.trimmed().isEmpty()) {
            notas.LoadFromString(xml, false);
            notas.GravarXML();
        }
        email.VIZeNFe1.NotasFiscais().Clear();
        if (!xml.trimmed().isEmpty()) email.VIZeNFe1.NotasFiscais().LoadFromString(xml, false);
        email.LstAnexo->addItem(campoAtual(QStringLiteral("CHAVE")).toString());
        email.edtEmail->setText(campoAtual(QStringLiteral("EMAIL1")).toString());
        email.VIZeNFe1.Configuracoes().Geral().SetModeloDF(fiscal::nfe::moNFCe);
        email.EdtAssunto->setText(AssuntoEmailNFCe(numero));
        email.edtMensagem->setText(MensagemEmailNFCe(numero));
        auto& danfe = email.VIZeNFeDANFCeFortesA41;
        danfe.vTribFed = campoAtual(QStringLiteral("TRIB_FED")).toDouble();
        danfe.vTribEst = campoAtual(QStringLiteral("TRIB_EST")).toDouble();
        danfe.vTribMun = campoAtual(QStringLiteral("TRIB_MUN")).toDouble();
        if (core::Dados->qryConfig.Active() && core::Dados->qryConfig.FindField(QStringLiteral("PATHPDF")))
            danfe.PathPDF = core::Dados->qryConfig.FieldByName(QStringLiteral("PATHPDF")).AsString();
        if (email.VIZeNFe1.NotasFiscais().Count() > 0) email.VIZeNFe1.NotasFiscais().ImprimirPDF();
        ui::ExecModal(email);
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

void TfrmNFCe::btnWhatsClick() {
    const QString xml = campoAtual(QStringLiteral("XML")).toString();
    if (xml.trimmed().isEmpty() || !dfe::dmNFe || !core::Dados) return;
    try {
        core::Dados->AbreTerminal();
        dfe::dmNFe->ImpressoraA4NFCe(QStringLiteral("NFCe"));
        dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFCe"));
        fiscal::nfe::TNotasFiscais& notas = dfe::dmNFe->VIZeNFe.NotasFiscais();
        notas.Clear();
        notas.LoadFromString(xml, false);
        auto* danfe = dynamic_cast<printouts::danfe::TVizeDANFeBase*>(dfe::dmNFe->VIZeNFe.DANFE());
        const QString pasta = danfe ? danfe->PathPDF : QString();
        const QString chave = campoAtual(QStringLiteral("CHAVE")).toString();
        // a second send reuses the PDF the first one wrote
        QString arquivo = PdfExistenteNFCe(pasta, chave);
        if (arquivo.isEmpty()) {
            notas.ImprimirPDF();
            arquivo = PdfExistenteNFCe(pasta, chave);
        }
        if (arquivo.isEmpty()) return;
        QString numero = PropostaWhatsNFCe(campoAtual(QStringLiteral("WHATSAPP")).toString());
        const auto resposta = ui::Messages().InputQuery(QStringLiteral("Digite o numero do whatsapp"),
                                                        QStringLiteral("Número:"), numero, false);
        if (!resposta) return; // Cancel sends nothing, even with the customer's number proposed
        if (!resposta->isNull()) numero = *resposta;
        if (!NumeroWhatsValidoNFCe(numero)) throw Exception(QStringLiteral("Numero de Celular Inválido!"));
        const QString emitente = core::Dados->qryEmpresa.Active() && !core::Dados->qryEmpresa.IsEmpty()
                                     ? core::Dados->qryEmpresa.FieldByName(QStringLiteral("RAZAO")).AsString()
                                     : QString();
        core::Dados->InsereMensagemZap(arquivo, numero,
                                       MensagemWhatsNFCe(emitente,
                                                         campoAtual(QStringLiteral("RAZAO")).toString(),
                                                         campoAtual(QStringLiteral("NUMERO")).toString()),
                                       QString(), QString(), QString(), QString());
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

void TfrmNFCe::cxVisualizarClick() {
    if (!campoAtual(QStringLiteral("CODIGO")).isValid() || !core::Dados) return;
    try {
        core::TDados& d = *core::Dados;
        auto& danfe = VIZeNFeDANFCeFortes1;
        if (d.qryConfig.Active() && !d.qryConfig.IsEmpty())
            if (const data::TField* logo = d.qryConfig.FindField(QStringLiteral("LOGOMARCA"));
                logo && !logo->IsNull())
                danfe.Logo = logo->AsString();
        if (d.qryParametro.Active() && !d.qryParametro.IsEmpty()) {
            const auto campo = [&d](const char* c) {
                const data::TField* f = d.qryParametro.FindField(QLatin1String(c));
                return f ? f->AsString() : QString();
            };
            danfe.Sistema = campo("EMPRESA") + QStringLiteral(" | ") + campo("FONE1") + u' ' + campo("FONE2");
            danfe.Site = campo("SITE");
        }
        fiscal::nfe::TNotasFiscais& notas = VIZeNFe1.NotasFiscais();
        notas.Clear();
        notas.LoadFromString(campoAtual(QStringLiteral("XML")).toString(), false);
        danfe.vTribFed = campoAtual(QStringLiteral("TRIB_FED")).toDouble();
        danfe.vTribEst = campoAtual(QStringLiteral("TRIB_EST")).toDouble();
        danfe.vTribMun = campoAtual(QStringLiteral("TRIB_MUN")).toDouble();
        notas.Imprimir();
        if (campoAtual(QStringLiteral("SITUACAO")).toString() == QLatin1String("T")) notas.ImprimirPDF();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

bool TfrmNFCe::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (teclaLote(o, k)) return true;
    switch (k->key()) {
    case Qt::Key_F2:
        btnCancelarClick();
        return true;
    case Qt::Key_F3:
        bbInutilizarClick();
        return true;
    case Qt::Key_F5:
        btnTransmitirClick();
        return true;
    case Qt::Key_F6:
        if (Monitor)
            dxBarLargeButton4Click();
        else
            btnImprimirClick();
        return true;
    case Qt::Key_F8:
        if (!Monitor) btnEmailClick();
        return true;
    case Qt::Key_F1:
        if (!Monitor) btnWhatsClick();
        return true;
    case Qt::Key_E:
        if (k->modifiers() & Qt::ControlModifier) {
            btnWhatsClick();
            return true;
        }
        break;
    case Qt::Key_F12:
        if (!Monitor) cxVisualizarClick();
        return true;
    case Qt::Key_F10:
        edtLoc->setFocus();
        return true;
    case Qt::Key_F4:
        btnRecuperarClick();
        return true;
    case Qt::Key_F7:
        if (!Monitor) btnRelatorioClick();
        return true;
    case Qt::Key_F11:
        if (!Monitor) btnPDFClick();
        return true;
    case Qt::Key_Delete:
        // notes and items are never deleted from the list
        return o == DBGrid1 || o == DBGrid2 || (DBGridEh1 && o == DBGridEh1) || (DBGridEh2 && o == DBGridEh2);
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (o == edtLoc && modeloVenda_->rowCount() > 0) {
            const int linha = std::clamp(DBGrid1->currentIndex().row() + (k->key() == Qt::Key_Up ? -1 : 1), 0,
                                         modeloVenda_->rowCount() - 1);
            DBGrid1->selectRow(linha);
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (o == maskInicio) {
            maskFim->setFocus();
            return true;
        }
        if (o == maskFim) {
            btnFiltrar->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace qelt::nfce
