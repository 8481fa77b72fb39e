/*
 * Lists the notes that suppliers issued to the company and runs the commands on them: query by key
 * or by batch, confirm, disown, and read the XML into a purchase. Filtrar is the centre: it turns
 * the period, search text, tab and sort order into one query, keeps the rows in linhas_ and fills
 * the grid from them. Row r of the grid is linhas_[r], and the commands find their note through
 * that match. Commands build a service through servico(), which configures the shared note
 * component first, and most paths end in Filtrar to show the new state.
 */
#include "nfe/screens/FrmManifesto.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "dfe/screens/DmNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/FrmXml.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::nfe {

// Builds the widgets, then connects them, then applies the edit right. No query runs here; the
// first one comes from showEvent.
TFrmManifesto::TFrmManifesto(core::TContextoAplicacao& contexto, QWidget* parent)
    : QWidget(parent), contexto_(contexto) {
    setObjectName(QStringLiteral("FrmManifesto"));
    setWindowTitle(QStringLiteral("Manifesto Notas"));
    auto* raiz = new QVBoxLayout(this);
    lblEmpresa = new QLabel(this);
    auto* empresa = new QGroupBox(QStringLiteral("Empresa Logada"), this);
    (new QHBoxLayout(empresa))->addWidget(lblEmpresa);
    raiz->addWidget(empresa);

    auto* filtro = new QGroupBox(QStringLiteral("F12 Filtro"), this);
    auto* f = new QHBoxLayout(filtro);
    maskInicio = new QLineEdit(filtro);
    maskFim = new QLineEdit(filtro);
    // The mask accepts digits in the date positions. A date left incomplete does not parse in
    // Filtrar and becomes an invalid QDate in the filter.
    for (QLineEdit* m : {maskInicio, maskFim})
        m->setInputMask(QStringLiteral("99/99/9999;_"));
    // The default period runs from the first day of the current month to today: on 15/03 it is
    // 01/03 to 15/03. Today comes from the application's clock object.
    const QDate hoje = contexto_.Relogio().Hoje();
    maskInicio->setText(QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("dd/MM/yyyy")));
    maskFim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    lblLoc = new QLabel(filtro);
    edtLoc = new QLineEdit(filtro);
    // 44 is the length of an NF-e access key, so a whole key fits in the search box.
    edtLoc->setMaxLength(44);
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar Período"), filtro);
    for (QWidget* w : std::initializer_list<QWidget*>{maskInicio, maskFim, lblLoc, edtLoc, btnFiltrar})
        f->addWidget(w);
    raiz->addWidget(filtro);

    auto* barra = new QHBoxLayout;
    // Takes the member pointer by reference, so the call both creates the button and stores it in
    // its field. Buttons stand in the bar in the order of the calls.
    const auto botao = [&](QPushButton*& b, const char* nome, const char* texto) {
        b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
    };
    botao(btnChave, "btnChave", "F2 Consulta Chave");
    botao(btnLote, "btnLote", "F3 Consulta Lote");
    botao(btnMnifestar, "btnMnifestar", "F4 Confirmar");
    botao(btnDesconhecer, "btnDesconhecer", "F5 Desconhecer");
    botao(btnGerar, "btnGerar", "F6 Ler XML");
    raiz->addLayout(barra);

    lblChave = new QLabel(QStringLiteral("CHAVE NF-e:"), this);
    lblTotal = new QLabel(QStringLiteral("TOTAL DE NF-E  |"), this);
    raiz->addWidget(lblChave);
    raiz->addWidget(lblTotal);
    TabSet1 = new QTabBar(this);
    // Adding the first tab makes it current and emits currentChanged. The signal is connected
    // further down, so filling the bar does not start a query.
    for (int i = 0; i < kAbasManifesto; ++i)
        TabSet1->addTab(TituloAbaManifesto(i));
    raiz->addWidget(TabSet1);
    // Eight columns, one for each index 0 to 7 that the loops read from kColunasManifesto. A
    // change of the count has to be made in those loops too.
    DBGrid1 = new QTableWidget(0, 8, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(DBGrid1, 1);

    connect(btnChave, &QPushButton::clicked, this, &TFrmManifesto::btnChaveClick);
    connect(btnLote, &QPushButton::clicked, this, &TFrmManifesto::btnLoteClick);
    connect(btnMnifestar, &QPushButton::clicked, this, &TFrmManifesto::btnMnifestarClick);
    connect(btnDesconhecer, &QPushButton::clicked, this, &TFrmManifesto::btnDesconhecerClick);
    connect(btnGerar, &QPushButton::clicked, this, &TFrmManifesto::btnGerarClick);
    connect(btnFiltrar, &QPushButton::clicked, this, [this] {
        Filtrar();
        edtLoc->setFocus();
    });
    // Each change of the text runs the query again, so the list narrows while the user types. The
    // two dates have no such link and take effect at the next query, for example through
    // btnFiltrar.
    connect(edtLoc, &QLineEdit::textChanged, this, &TFrmManifesto::Filtrar);
    connect(TabSet1, &QTabBar::currentChanged, this, &TFrmManifesto::Filtrar);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFrmManifesto::TituloClicado);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, &TFrmManifesto::linhaMudou);

    // the commands need the edit right on this screen
    bool edita = false;
    // Habilitacoes is called for this screen's object name before Permite is asked about EDITAR.
    // Without core::Dados the right stays false and the five commands are hidden.
    if (core::Dados) {
        core::Dados->Habilitacoes(core::Dados->aMenu, objectName());
        edita = core::Dados->Permite(QStringLiteral("EDITAR"));
        lblEmpresa->setText(core::Dados->qryEmpresa.FieldByName(QStringLiteral("RAZAO")).AsString());
    }
    for (QPushButton* b : {btnChave, btnLote, btnMnifestar, btnDesconhecer, btnGerar})
        b->setVisible(edita);
    // The filter goes on each child widget so the function keys work wherever the focus is. It
    // comes last because findChildren sees just the widgets that exist by then.
    for (QObject* o : findChildren<QWidget*>())
        o->installEventFilter(this);
}

// Sets column 0 ascending and then simulates a click on it. The click flips the order, so the
// screen opens sorted by column 0 descending.
void TFrmManifesto::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    idx = 0;
    vOrdem = QStringLiteral(" ASC");
    TituloClicado(0);
}

// Configures the shared component before each use, as other screens may have left it set up
// differently, and returns a service bound to it. dfe::dmNFe has to exist by then.
TServicoManifestoNFe TFrmManifesto::servico() {
    dfe::dmNFe->ConfiguraNFe(QStringLiteral("NFe"));
    return TServicoManifestoNFe(contexto_.Sessao(), dfe::dmNFe->VIZeNFe);
}

// A click on the current sort column flips the order, and another column starts descending: from
// column 0, a click on 3 gives descending and a second click on 3 gives ascending.
void TFrmManifesto::TituloClicado(int coluna) {
    if (coluna == idx)
        vOrdem = vOrdem == QLatin1String(" ASC") ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    else
        vOrdem = QStringLiteral(" DESC");
    // idx changes after the comparison above, which needs the old column.
    idx = coluna;
    QStringList titulos;
    for (int i = 0; i < 8; ++i)
        titulos << (i == idx ? QStringLiteral(">>") : QString()) +
                       QString::fromUtf8(kColunasManifesto[i].Titulo);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < 8; ++i) {
        QFont fonte = DBGrid1->horizontalHeader()->font();
        fonte.setBold(i == idx);
        // setHorizontalHeaderLabels has created the header items by now; before it,
        // horizontalHeaderItem would return null on a new grid.
        DBGrid1->horizontalHeaderItem(i)->setFont(fonte);
    }
    lblLoc->setText(QStringLiteral("Localizar <<") + QString::fromUtf8(kColunasManifesto[idx].Titulo) +
                    QStringLiteral(">>"));
    Filtrar();
}

// Reads the filter widgets, runs the query and rebuilds the grid, its total and the state of the
// current row. It does nothing without core::Dados.
void TFrmManifesto::Filtrar() {
    if (!core::Dados) return;
    TFiltroManifesto f;
    f.Empresa = core::Dados->idEmpresa;
    f.Coluna = idx;
    f.Inicio = QDate::fromString(maskInicio->text(), QStringLiteral("dd/MM/yyyy"));
    f.Fim = QDate::fromString(maskFim->text(), QStringLiteral("dd/MM/yyyy"));
    f.Texto = edtLoc->text();
    f.Aba = TabSet1->currentIndex();
    f.Decrescente = vOrdem == QLatin1String(" DESC");
    f.PorParte = core::Dados->qryEmpresa.FieldByName(QStringLiteral("PESQUISA_POR_PARTE")).AsString() ==
                 QLatin1String("S");
    const TConsultaManifesto c = MontaConsultaManifesto(f);
    const QList<QVariantMap> rows = data::ExecRows(core::Dados->Conexao, c.Sql, c.Params);
    // The rows are kept in query order, and codigoAtual and linhaMudou use the grid row as an
    // index into them. Sorting or moving rows in the grid alone would make a command act on
    // another note.
    linhas_.assign(rows.begin(), rows.end());
    // Holds back currentCellChanged while rows and items are replaced, so linhaMudou does not run
    // on a half-filled grid. It is called explicitly at the end instead.
    const QSignalBlocker bloqueio(DBGrid1);
    DBGrid1->setRowCount(int(linhas_.size()));
    double total = 0;
    for (int r = 0; r < int(linhas_.size()); ++r) {
        const QVariantMap& l = linhas_[size_t(r)];
        total += l.value(QStringLiteral("VALOR")).toDouble();
        for (int k = 0; k < 8; ++k) {
            const QVariant v = l.value(QString::fromLatin1(kColunasManifesto[k].Campo));
            // Dates are shown day first, column 7 is written as money and the rest as plain text.
            // The date test comes first, so it wins whatever the column.
            auto* item = new QTableWidgetItem(v.typeId() == QMetaType::QDate
                                                  ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                              : k == 7 ? br::FormataReais(v.toDouble())
                                                       : v.toString());
            item->setBackground(QColor(r % 2 ? 0xF5F8FA : 0xE7ECF1));
            DBGrid1->setItem(r, k, item);
        }
    }
    lblTotal->setText(QStringLiteral("TOTAL DE NF-E  |") + br::FormataReais(total));
    if (!linhas_.empty()) DBGrid1->setCurrentCell(0, 0);
    linhaMudou();
}

// Gives the CODIGO of the current row, or 0 when the grid has no current row within linhas_.
int TFrmManifesto::codigoAtual() const {
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < int(linhas_.size()) ? linhas_[size_t(r)].value(QStringLiteral("CODIGO")).toInt() : 0;
}

// Shows the key of the current note and sets the commands by SITUACAO: P allows confirming and
// disowning but not reading the XML, M allows reading the XML but not the other two.
void TFrmManifesto::linhaMudou() {
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(linhas_.size())) {
        lblChave->setText(QStringLiteral("CHAVE NF-e:"));
        return;
    }
    const QVariantMap& l = linhas_[size_t(r)];
    lblChave->setText(QStringLiteral("CHAVE NF-e: ") + l.value(QStringLiteral("CHAVE")).toString());
    const QString s = l.value(QStringLiteral("SITUACAO")).toString();
    if (s == QLatin1String("P") || s == QLatin1String("M")) {
        btnGerar->setEnabled(s == QLatin1String("M"));
        btnMnifestar->setEnabled(s == QLatin1String("P"));
        btnDesconhecer->setEnabled(s == QLatin1String("P"));
    }
}

// Handles the function keys for the child widgets. Other events and keys go on to the base class
// and to the widget.
bool TFrmManifesto::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (tecla == Qt::Key_F12) {
        maskInicio->setFocus();
        return true;
    }
    // a key acts only as its button could: visible (the edit right) and enabled
    const std::pair<int, QPushButton*> teclas[] = {{Qt::Key_F2, btnChave},
                                                   {Qt::Key_F3, btnLote},
                                                   {Qt::Key_F4, btnMnifestar},
                                                   {Qt::Key_F5, btnDesconhecer},
                                                   {Qt::Key_F6, btnGerar}};
    for (const auto& [k, b] : teclas) {
        if (k != tecla) continue;
        // isVisibleTo tests whether the button itself was hidden, whatever the state of the window
        // around it. The key is consumed even when the button cannot act, so the focused widget
        // never sees it.
        if (b->isVisibleTo(this) && b->isEnabled()) b->click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TFrmManifesto::btnLoteClick() {
    try {
        // Goes to the first tab before querying. If another tab was current, the change itself
        // already runs Filtrar once.
        TabSet1->setCurrentIndex(0);
        const TResultadoDistribuicao r = servico().ConsultaPorNSU();
        // A reply of 137 shows the service's message and leaves the list as it is. After an
        // exception the method goes on to Filtrar.
        if (r.cStat == 137) {
            ui::ShowMessage(r.xMotivo);
            return;
        }
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    Filtrar();
}

void TFrmManifesto::btnChaveClick() {
    const QString chave = ui::Messages().InputBox(QStringLiteral("Chave da NFe"),
                                                  QStringLiteral("Digite a Chave"), QString(), false);
    // Only the length is tested: 43 or 45 characters stop here, and so does an empty answer.
    if (chave.size() != 44) {
        ui::ShowMessage(QStringLiteral("Chave Inválida"));
        return;
    }
    try {
        TabSet1->setCurrentIndex(0);
        const TResultadoDistribuicao r = servico().ConsultaPorChave(chave);
        if (r.cStat == 137) ui::ShowMessage(r.xMotivo);
        // The list is read again only when the query inserted a note; otherwise it would show the
        // same rows.
        if (r.Inseridas > 0) Filtrar();
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
}

void TFrmManifesto::manifesta(int codigo, fiscal::TpcnTpEvento tipo) {
    servico().Manifesta(codigo, tipo);
}

// Yes confirms each note in the list, whatever row is current. No is not a cancel: it confirms the
// current row.
void TFrmManifesto::btnMnifestarClick() {
    if (linhas_.empty()) return;
    try {
        if (ui::AskYesNo(QStringLiteral("Deseja Confirma Todos os Conhecimentos?"))) {
            // The loop works on a copy because a Filtrar run in between would reassign linhas_ and
            // invalidate its iterators. The first exception ends the loop, so the notes after it
            // are not sent.
            const std::vector<QVariantMap> todas = linhas_;
            for (const QVariantMap& l : todas)
                manifesta(l.value(QStringLiteral("CODIGO")).toInt(), fiscal::teManifDestConfirmacao);
        } else {
            manifesta(codigoAtual(), fiscal::teManifDestConfirmacao);
        }
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
        return;
    }
    Filtrar();
}

// Disowns the current note after a confirmation. The list is read again after a failure too.
void TFrmManifesto::btnDesconhecerClick() {
    if (linhas_.empty() || !ui::AskYesNo(QStringLiteral("Confirma Desconhecimento da Nota ?"))) return;
    try {
        manifesta(codigoAtual(), fiscal::teManifDestDesconhecimento);
    } catch (const Exception& e) {
        ui::ShowMessage(e.Message());
    }
    Filtrar();
}

// Opens the import dialog with the XML of the current note. When a purchase already exists for it,
// the user has to agree first; a refusal just refreshes the list.
void TFrmManifesto::btnGerarClick() {
    if (linhas_.empty()) {
        ui::ShowMessage(QStringLiteral("Não existe xml a p/ ser lido!"));
        return;
    }
    if (!btnGerar->isEnabled()) return;
    const int codigo = codigoAtual();
    try {
        if (servico().VerificaCompra(codigo) &&
            ui::MessageBox(QStringLiteral("Compra já foi gerada, deseja continuar?"),
                           QStringLiteral("Confirmação"), ui::TMsgButtons::mbYesNo,
                           ui::TMsgIcon::mtConfirmation) != ui::TModalResult::mrYes) {
            Filtrar();
            return;
        }
        const QString xml = servico().XmlDaNota(codigo);
        // Disabled while the modal dialog is open, so F6 cannot start a second import. Both the
        // normal path and the error path enable it again.
        btnGerar->setEnabled(false);
        {
            // The inner block destroys the dialog before the button comes back and the purchase is
            // checked again.
            purchases::TFrmXml frm(contexto_, this);
            frm.JaLeuXml = true;
            frm.VIZeNFe.NotasFiscais().Clear();
            frm.VIZeNFe.NotasFiscais().LoadFromString(xml);
            // The note list is cleared and loaded with this XML alone, then the import runs before
            // the dialog is shown, so it opens already filled. JaLeuXml is set before that.
            frm.btnImportarClick();
            ui::ExecModal(frm);
        }
        btnGerar->setEnabled(true);
        // Checked again once the import dialog has closed. The answer is not used here, and
        // Filtrar below rereads the rows.
        servico().VerificaCompra(codigo);
    } catch (const Exception& e) {
        btnGerar->setEnabled(true);
        ui::ShowMessage(e.Message());
    }
    Filtrar();
}

} // namespace qelt::nfe
