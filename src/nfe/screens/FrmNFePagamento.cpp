// The entry form's "Pagamento" tab: the note's instalments, typed or generated from the note
// total, each turned into a boleto by the data module's boleto routines (register with the
// bank, PDF, collection manager); and the card fields of the header.
#include "dados/Dados.h"
#include "finance/cobranca/DtmCBR.h"
#include "nfe/screens/FrmNFe.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

namespace {

// These positions must follow the header labels in montaPagamento and the textos array in
// CarregaParcelas, since all three are matched by index alone.
constexpr int kColNumero = 0, kColVencimento = 1, kColValor = 2, kColBoleto = 3;
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

bool leValorParcela(const QString& texto, double& v) {
    QString t = texto.trimmed();
    if (t.isEmpty()) {
        v = 0;
        return true;
    }
    // The thousands points go first: the other way round, the point made from the comma would be
    // removed too and "1.234,56" would give 123456.
    t.remove('.').replace(',', '.');
    bool ok = false;
    v = t.toDouble(&ok);
    return ok;
}

// Ctrl+Delete on the instalment grid, as a data grid deletes its current row.
class TTeclaExcluiParcela : public QObject {
public:
    TTeclaExcluiParcela(std::function<void()> exclui, QObject* pai)
        : QObject(pai), exclui_(std::move(exclui)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // The modifiers are compared for equality, so a plain Delete or Ctrl+Shift+Delete goes
            // on to the grid as usual.
            if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::ControlModifier) {
                exclui_();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> exclui_;
};

// The code goes in as item data behind its caption. mostraCartao finds an entry by that data and
// leCartao reads it back, so the order of the list does not matter.
void encheLista(QComboBox* c, const TListaCodigos& lista) {
    for (const auto& [valor, caption] : lista)
        c->addItem(caption, valor);
}

} // namespace

QWidget* TfrmNFe::montaPagamento() {
    auto* tab = new QWidget;
    auto* raiz = new QVBoxLayout(tab);
    auto* linha = new QHBoxLayout;
    grdParcelas = new QTableWidget(0, 4, tab);
    grdParcelas->setObjectName(QStringLiteral("grdParcelas"));
    grdParcelas->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Vencimento"),
                                            QStringLiteral("Valor"), QStringLiteral("Boleto")});
    grdParcelas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdParcelas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdParcelas->setContextMenuPolicy(Qt::ActionsContextMenu);
    actGerarBoleto = new QAction(QStringLiteral("Gerar Boleto"), grdParcelas);
    actImprimirBoleto = new QAction(QStringLiteral("Imprimir Boleto"), grdParcelas);
    grdParcelas->addAction(actGerarBoleto);
    grdParcelas->addAction(actImprimirBoleto);
    linha->addWidget(grdParcelas, 1);

    auto* lado = new QFormLayout;
    edtParcelas = new QLineEdit(QStringLiteral("1"), tab);
    btnGerar = new QPushButton(QStringLiteral("Gerar"), tab);
    edtTotalNota = new QLineEdit(tab);
    edtTotalNota->setReadOnly(true);
    edtTotalParcelas = new QLineEdit(tab);
    edtTotalParcelas->setReadOnly(true);
    btnGerarBoletos = new QPushButton(QStringLiteral("Gerar Boletos"), tab);
    lado->addRow(QStringLiteral("Parcelas"), edtParcelas);
    lado->addRow(btnGerar);
    lado->addRow(QStringLiteral("Total da Nota"), edtTotalNota);
    lado->addRow(QStringLiteral("Total das Parcelas"), edtTotalParcelas);
    lado->addRow(btnGerarBoletos);
    linha->addLayout(lado);
    raiz->addLayout(linha, 1);

    // beside the instalments, not under them: the tab stays low enough for a 768 px display
    grpCartao = new QGroupBox(QStringLiteral("Cartão de Crédito"), tab);
    auto* cartao = new QFormLayout(grpCartao);
    cbTpIntegra = new QComboBox(grpCartao);
    encheLista(cbTpIntegra, ListaTpIntegra());
    edtCNPJCartao = new QLineEdit(grpCartao);
    edtCNPJCartao->setMaxLength(20);
    cbTpBandeira = new QComboBox(grpCartao);
    encheLista(cbTpBandeira, ListaTpBandeira());
    // the long captions must not widen the tab, and the header with it, past the window
    for (QComboBox* c : {cbTpIntegra, cbTpBandeira}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(16);
    }
    edtNumeroAutorizacao = new QLineEdit(grpCartao);
    edtNumeroAutorizacao->setMaxLength(50);
    cartao->addRow(QStringLiteral("Tipo de Integração"), cbTpIntegra);
    cartao->addRow(QStringLiteral("CNPJ da Credenciadora"), edtCNPJCartao);
    cartao->addRow(QStringLiteral("Bandeira"), cbTpBandeira);
    cartao->addRow(QStringLiteral("Nº Autorização"), edtNumeroAutorizacao);
    linha->addWidget(grpCartao);

    connect(btnGerar, &QPushButton::clicked, this, &TfrmNFe::btnGerarClick);
    connect(btnGerarBoletos, &QPushButton::clicked, this, &TfrmNFe::btnGerarBoletosClick);
    connect(actGerarBoleto, &QAction::triggered, this, &TfrmNFe::actGerarBoletoClick);
    connect(actImprimirBoleto, &QAction::triggered, this, &TfrmNFe::actImprimirBoletoClick);
    // cellChanged is also sent when code sets an item, which is why CarregaParcelas blocks the
    // grid's signals while it fills the rows.
    connect(grdParcelas, &QTableWidget::cellChanged, this, &TfrmNFe::parcelaEditada);
    grdParcelas->installEventFilter(new TTeclaExcluiParcela([this] { excluiParcela(); }, grdParcelas));
    // activated and textEdited are sent for the user's input only, so mostraCartao can fill these
    // fields without marking the header as changed.
    for (QComboBox* c : {cbTpIntegra, cbTpBandeira})
        connect(c, &QComboBox::activated, this, &TfrmNFe::cabecalhoAlterado);
    for (QLineEdit* e : {edtCNPJCartao, edtNumeroAutorizacao})
        connect(e, &QLineEdit::textEdited, this, &TfrmNFe::cabecalhoAlterado);
    return tab;
}

// The codes are looked up as text. findData gives -1 for a code the list lacks, and the box then
// shows no selection.
void TfrmNFe::mostraCartao() {
    cbTpIntegra->setCurrentIndex(cbTpIntegra->findData(QString::number(nota_.I("TPINTEGRA"))));
    cbTpBandeira->setCurrentIndex(cbTpBandeira->findData(QString::number(nota_.I("TPBANDEIRA"))));
    edtCNPJCartao->setText(nota_.S("CNPJ_CARTAO"));
    edtNumeroAutorizacao->setText(nota_.S("NUMERO_AUTORIZACAO"));
}

// Counterpart of mostraCartao: it fills nota_ in memory and stores nothing. With no entry selected
// currentData is an invalid variant, so the code becomes 0.
void TfrmNFe::leCartao() {
    nota_.Set("TPINTEGRA", cbTpIntegra->currentData().toInt());
    nota_.Set("TPBANDEIRA", cbTpBandeira->currentData().toInt());
    nota_.Set("CNPJ_CARTAO", edtCNPJCartao->text());
    nota_.Set("NUMERO_AUTORIZACAO", edtNumeroAutorizacao->text());
}

// Rebuilds parcelas_ and the grid together, so that row l shows parcelas_[l]; parcelaAtual relies
// on this. A new note gets an empty list without a query. With three stored instalments an open
// note shows four rows, 0 to 2 filled and 3 blank; in another state it shows three.
void TfrmNFe::CarregaParcelas() {
    parcelas_ =
        TServicoNFe::Nova(nota_) ? std::vector<TLinhaNFe>{} : servicoParcelas_.Parcelas(nota_.I("CODIGO"));
    // Without this the setItem calls below would run parcelaEditada, which ends by calling this
    // method again. The block is lifted on return.
    const QSignalBlocker bloqueio(grdParcelas);
    const int n = static_cast<int>(parcelas_.size());
    // an empty last row takes a typed instalment while the note is open
    grdParcelas->setRowCount(nota_.S("SITUACAO") == "1" ? n + 1 : n);
    for (int l = 0; l < grdParcelas->rowCount(); ++l) {
        // The index is tested before parcelas_ is read, as the blank row lies one past its end.
        // That row's code is the 0 that parcelaEditada takes for a new instalment.
        const TLinhaNFe p = l < n ? parcelas_[size_t(l)] : TLinhaNFe();
        const QString textos[] = {p.S("NUMERO"), p.D("DATA_VENCIMENTO").toString(kFormatoData),
                                  l < n ? br::FormataReaisSemMilhar(p.N("VALOR")) : QString(),
                                  p.S("BOLETO_GERADO")};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(textos[c]);
            it->setData(Qt::UserRole, p.I("CODIGO"));
            if (c == kColBoleto) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdParcelas->setItem(l, c, it);
        }
    }
    edtTotalNota->setText(br::FormataReaisSemMilhar(nota_.N("TOTAL")));
    edtTotalParcelas->setText(br::FormataReaisSemMilhar(TServicoParcelasNFe::Total(parcelas_)));
}

// Stores a cell as soon as it is edited: code 0 inserts an instalment, another code updates that
// one from the whole row. Typing "150,00" in the value cell of the blank row inserts 150 due
// today, with an empty number; the reload then gives the row its own code, so the next cell typed
// updates it.
void TfrmNFe::parcelaEditada(int linha, int coluna) {
    if (coluna == kColBoleto) return;
    auto texto = [&](int c) {
        const QTableWidgetItem* it = grdParcelas->item(linha, c);
        return it ? it->text() : QString();
    };
    const int codigo = grdParcelas->item(linha, coluna)->data(Qt::UserRole).toInt();
    if (Habilitacao(nota_.S("SITUACAO"), forma_).Gravar) btnGravar->setEnabled(true);
    double valor = 0;
    QDate vencimento = QDate::fromString(texto(kColVencimento).trimmed(), kFormatoData);
    // a row typed from scratch falls due today until a date is typed
    if (codigo == 0 && texto(kColVencimento).trimmed().isEmpty()) vencimento = contexto_.Relogio().Hoje();
    // The value error is thrown inside protege so that it is handled like a failure of the
    // service. After either, the reload below puts the stored values back in the grid.
    protege([&] {
        if (!leValorParcela(texto(kColValor), valor))
            throw ENFe(QStringLiteral("'%1' não é um valor válido").arg(texto(kColValor)));
        if (codigo == 0) {
            // an instalment of a note not stored yet stores the header first
            if (TServicoNFe::Nova(nota_)) {
                // The header fields must be in nota_ before it is stored, and the note must be
                // stored before InsereParcela uses it.
                leCabecalho();
                servico_.GravaCabecalho(nota_);
            }
            servicoParcelas_.InsereParcela(nota_, texto(kColNumero), vencimento, valor);
        } else {
            servicoParcelas_.AlteraParcela(codigo, texto(kColNumero), vencimento, valor);
        }
    });
    CarregaParcelas();
}

void TfrmNFe::excluiParcela() {
    TLinhaNFe p;
    if (nota_.S("SITUACAO") != "1" || !parcelaAtual(p)) return;
    protege([&] { servicoParcelas_.ExcluiParcela(p.I("CODIGO")); });
    CarregaParcelas();
}

// Gives the selected instalment as last loaded by CarregaParcelas. It returns false and leaves
// parcela alone when there is no current row (-1) or on the blank row, whose index equals
// parcelas_.size().
bool TfrmNFe::parcelaAtual(TLinhaNFe& parcela) const {
    const int l = grdParcelas->currentRow();
    if (l < 0 || l >= static_cast<int>(parcelas_.size())) return false;
    parcela = parcelas_[size_t(l)];
    return true;
}

void TfrmNFe::btnGerarClick() {
    if (!btnGerar->isEnabled()) return;
    leCabecalho();
    // Copied after leCabecalho, so undoing a failed Gera drops what the service did to nota_ but
    // keeps the header values just read from the screen.
    const TLinhaNFe antes = nota_;
    bool gerou = false;
    if (!protege([&] { gerou = servicoParcelas_.Gera(servico_, nota_, edtParcelas->text()); })) {
        nota_ = antes;
        return;
    }
    if (!gerou) {
        // cash notes carry no instalments: say so instead of doing nothing
        ui::ShowMessage(QStringLiteral("Parcelas não geradas: a Forma de Pgto da nota é \"%1\". Escolha "
                                       "\"À PRAZO\" para gerar %2 parcela(s).")
                            .arg(cbIndPag->currentText(), edtParcelas->text().trimmed()));
        return;
    }
    mostraNota();
    Recarrega();
    CarregaParcelas();
}

// An assigned ModuloBoleto wins over the shared dmForte. With neither it throws, so it has to be
// reached from inside protege.
finance::cobranca::TdmForte& TfrmNFe::moduloBoleto() {
    if (ModuloBoleto) return *ModuloBoleto;
    if (!finance::cobranca::dmForte) throw Exception(QStringLiteral("Módulo de boletos não iniciado."));
    return *finance::cobranca::dmForte;
}

// Empties the module's list first, so that afterwards it holds no title but this one;
// actImprimirBoletoClick depends on that when it takes entry 0.
bool TfrmNFe::incluiTitulo(const TLinhaNFe& parcela, QString& codigoBarras) {
    auto& dm = moduloBoleto();
    core::Dados->ZerarListaBoleto(dm);
    return core::Dados->IncluiBoleto(dm, nota_.I("ID_CLIENTE"), parcela.D("DATA_VENCIMENTO"),
                                     TServicoParcelasNFe::NumeroDocumento(parcela.I("CODIGO")),
                                     parcela.N("VALOR"), 0, 0, 0, 0, {}, {}, {}, {}, {}, {},
                                     nota_.D("DATA_EMISSAO"), codigoBarras);
}

// The steps build on each other: add the title, register it, make the PDF, store the PDF with the
// instalment, then tell the collection manager. A failure shown here ends the method normally, so
// btnGerarBoletosClick goes on to the next instalment; an exception from the module leaves that
// loop instead.
void TfrmNFe::registraBoleto(const TLinhaNFe& parcela) {
    auto& dm = moduloBoleto();
    const int codigo = parcela.I("CODIGO");
    QString codigoBarras;
    // a title that could not be added (no payer) is not sent as an empty list either
    if (!incluiTitulo(parcela, codigoBarras) || !core::Dados->RegistraBoleto(dm)) {
        ui::ShowMessage(QStringLiteral("Falha ao registrar Boleto da \r\nFatura: ") +
                        QString::number(codigo));
        return;
    }
    QString pdf, erro;
    core::Dados->GerarBoleto(dm, pdf, erro, false);
    if (!erro.trimmed().isEmpty()) {
        ui::ShowMessage(erro);
        return;
    }
    // This protege is nested in the caller's. A failed store is dealt with here, keeps the
    // collection manager from getting the slip, and does not stop the remaining instalments.
    if (!protege([&] { servicoParcelas_.GravaBoleto(codigo, pdf); })) return;
    core::Dados->GravarNoGerenciadorBoleto(dm, QStringLiteral("NFeFatura"), pdf, 0, codigo, codigoBarras);
}

// Reads the instalments anew instead of using parcelas_, and skips those that have a boleto, so a
// second run takes up just the ones left over.
void TfrmNFe::btnGerarBoletosClick() {
    if (TServicoNFe::Nova(nota_)) return;
    const auto parcelas = servicoParcelas_.Parcelas(nota_.I("CODIGO"));
    if (parcelas.empty()) return;
    protege([&] {
        core::Dados->CarregarParametrosBoleto(moduloBoleto());
        for (const TLinhaNFe& p : parcelas)
            if (!TServicoParcelasNFe::TemBoleto(p)) registraBoleto(p);
    });
    CarregaParcelas();
}

void TfrmNFe::actGerarBoletoClick() {
    TLinhaNFe p;
    if (!parcelaAtual(p) || TServicoParcelasNFe::TemBoleto(p)) return;
    protege([&] {
        // registraBoleto does not load the parameters itself, so they must be loaded before it.
        core::Dados->CarregarParametrosBoleto(moduloBoleto());
        registraBoleto(p);
    });
    CarregaParcelas();
}

void TfrmNFe::actImprimirBoletoClick() {
    TLinhaNFe p;
    if (!parcelaAtual(p) || !TServicoParcelasNFe::TemBoleto(p)) return;
    protege([&] {
        auto& dm = moduloBoleto();
        core::Dados->CarregarParametrosBoleto(dm);
        QString codigoBarras;
        if (!incluiTitulo(p, codigoBarras)) return;
        // the slip carries the nosso número the bank registered, not a fresh one
        const QString nosso = servicoParcelas_.NossoNumeroRegistrado(p.I("CODIGO"));
        // Has to come after incluiTitulo, which creates entry 0, and before Imprimir. With no
        // registered number the title stays as IncluiBoleto made it.
        if (!nosso.isEmpty()) dm.VIZeBoleto.ListadeBoletos()[0]->SetNossoNumero(nosso);
        dm.VIZeBoleto.Imprimir();
    });
}

// Queries without the Nova test that CarregaParcelas makes, so a note not stored yet can show its
// receivables.
void TfrmNFe::AbreCR() {
    // the sale closing links its receivables to a note it has not stored yet: by code alone
    receber_ = servicoParcelas_.Receber(nota_.I("CODIGO"));
}

} // namespace qelt::nfe
