/*
 * Builds the frame that three batch import dialogs share, each of which supplies its own importer.
 * The user picks a file, which fills the folder box and the file list; "Processar" then hands
 * folder and names to the importer, whose callbacks move the progress bar and pump events so that
 * a cancel can get through. Afterwards the errors are listed and a summary is worked out from the
 * counts. The derived dialogs add only a name, a title, a final message, the context and the
 * importer.
 */
#include "purchases/screens/ImportaLote.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "purchases/screens/TelaLista.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qelt::purchases {

TfrmImportaLote::TfrmImportaLote(const QString& nome, const QString& titulo, QString mensagemFinal,
                                 QWidget* parent)
    : QDialog(parent), mensagemFinal_(std::move(mensagemFinal)) {
    // keyPressEvent compares this name to decide which button F3 presses, so renaming a screen can
    // change its shortcut.
    setObjectName(nome);
    setWindowTitle(titulo);
    auto* l = new QVBoxLayout(this);
    auto* caminho = new QHBoxLayout;
    caminho->addWidget(new QLabel(QStringLiteral("Caminho"), this));
    caminho->addWidget(edtNumero = new QLineEdit(this), 1);
    // Filled by escolhe and read back as the folder by btnTodosClick and Button1Click, hence
    // closed to typing.
    edtNumero->setReadOnly(true);
    l->addLayout(caminho);
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(memLista = new QListWidget(PageControl1), QStringLiteral("Notas"));
    PageControl1->addTab(ListBoxErro = new QListWidget(PageControl1), QStringLiteral("Erros"));
    l->addWidget(PageControl1, 1);
    auto* b = new QHBoxLayout;
    b->addWidget(btnIndividual = new QPushButton(QStringLiteral("Importar Individual"), this));
    b->addWidget(btnTodos = new QPushButton(QStringLiteral("Importar Todos"), this));
    b->addWidget(Button1 = new QPushButton(QStringLiteral("Processar"), this));
    // the files are written a block at a time: a stop keeps the blocks done
    b->addWidget(btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setEnabled(false);
    // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter would press one
    // of them.
    for (QPushButton* p : {btnIndividual, btnTodos, Button1, btnCancelar})
        p->setAutoDefault(false);
    l->addWidget(ProgressBar1 = new QProgressBar(this));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Qt draws a 0 to 0 range as a busy indicator; 0 to 1 at value 0 is a plain empty bar.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    l->addLayout(b);
    // Only raises the flag; the run sees it when the importer next calls the second callback in
    // Button1Click.
    connect(btnCancelar, &QPushButton::clicked, this, [this] { cancelado_ = true; });
    connect(btnTodos, &QPushButton::clicked, this, &TfrmImportaLote::btnTodosClick);
    connect(btnIndividual, &QPushButton::clicked, this, &TfrmImportaLote::btnIndividualClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmImportaLote::Button1Click);
    EscolheArquivo = [this] { return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir")); };
}

// Returns an empty string when the user answers no, when no picker is set and when the dialog is
// cancelled; in these cases the folder box keeps its text. For "/notas/a.xml" the box gets
// "/notas" and the full path is returned.
QString TfrmImportaLote::escolhe() {
    if (!ui::AskYesNo(QStringLiteral("Tem certeza que Deseja Importar XML?"), QStringLiteral("Confirmação")))
        return {};
    const QString arquivo = EscolheArquivo ? EscolheArquivo() : QString();
    if (arquivo.isEmpty()) return {}; // a cancelled dialog says nothing
    edtNumero->setText(QFileInfo(arquivo).absolutePath());
    return arquivo;
}

// The chosen file only points at its folder: the list is filled from the folder's XML files. A
// cancel returns before the clear and keeps the old list.
void TfrmImportaLote::btnTodosClick() {
    if (escolhe().isEmpty()) return;
    memLista->clear();
    memLista->addItems(ArquivosXml(edtNumero->text()));
}

// The list is emptied before the question, so after a cancel it is empty. Only the bare file name
// is listed, because Processa gets the folder separately.
void TfrmImportaLote::btnIndividualClick() {
    memLista->clear();
    const QString arquivo = escolhe();
    if (!arquivo.isEmpty()) memLista->addItem(QFileInfo(arquivo).fileName());
}

void TfrmImportaLote::Button1Click() {
    ComBotao(Button1, [&] {
        // The names are copied out first, so the importer works on a list of its own while events
        // are being pumped.
        QStringList nomes;
        for (int i = 0; i < memLista->count(); ++i)
            nomes << memLista->item(i)->text();
        if (nomes.isEmpty()) {
            ui::ShowMessage(
                QString::fromUtf8("Nenhum arquivo XML escolhido: escolha um arquivo em \"Importar "
                                  "Individual\" ou uma pasta em \"Importar Todos\" antes de "
                                  "\"Processar\"."));
            return;
        }
        // The error list keeps the lines of earlier runs; this count separates them from the new
        // ones. With 3 lines before and 5 after, 2 belong to this run.
        const int errosAntes = ListBoxErro->count();
        // Held past Processa because the summary still asks it for Importados.
        const auto importador = Importador();
        cancelado_ = false;
        btnCancelar->setEnabled(true);
        // A scope guard, so that "Cancelar" is switched off again even when Processa throws.
        const auto fim = qScopeGuard([this] { btnCancelar->setEnabled(false); });
        ProgressBar1->setRange(0, std::max<int>(nomes.size(), 1));
        ProgressBar1->setValue(0);
        int feitos = 0;
        ListBoxErro->addItems(importador->Processa(
            edtNumero->text(), nomes,
            [this](int i) {
                memLista->setCurrentRow(i);
                ProgressBar1->setValue(i);
                QCoreApplication::processEvents();
            },
            [&](int f, int) {
                // feitos outlives the callback: it tells the summary below how far the run got. A
                // false return asks the importer to stop.
                ProgressBar1->setValue(feitos = f);
                QCoreApplication::processEvents();
                return !cancelado_;
            }));
        // the shared people lists show whom the run registered
        for (data::TQuery* q : {&core::Dados->qryFornecedor, &core::Dados->qryPessoas})
            if (q->Active()) {
                // Closing and opening runs the query again; a list that isn't open is left closed.
                q->Close();
                q->Open();
            }
        // A cancel that arrives after the last file changes nothing: with feitos equal to the
        // number of names the normal summary is shown.
        if (cancelado_ && feitos < nomes.size())
            ui::ShowMessage(
                QStringLiteral("Importação interrompida: %1 de %2 arquivo(s) processados; os demais "
                               "ficaram como estavam.")
                    .arg(feitos)
                    .arg(nomes.size()));
        else {
            const int importados = importador->Importados();
            const int recusados = ListBoxErro->count() - errosAntes;
            // The rest after imports and error lines: 10 files, 6 imported and 2 refused leave 2.
            // Refusals are counted in lines, so several lines for one file could push the rest
            // below zero; max holds it at 0.
            const int ignorados = std::max(0, int(nomes.size()) - importados - recusados);
            QString resumo =
                QString::fromUtf8("%1 de %2 arquivo(s) importado(s)").arg(importados).arg(nomes.size());
            if (recusados > 0)
                resumo += QString::fromUtf8("; %1 recusado(s) (veja a aba \"Erros\")").arg(recusados);
            if (ignorados > 0)
                resumo += QString::fromUtf8("; %1 de outro modelo ou já importado(s)").arg(ignorados);
            // the success line only when something was imported
            ui::ShowMessage(importados > 0 ? mensagemFinal_ + QStringLiteral("\r") + resumo + u'.'
                                           : QString::fromUtf8("Nada foi importado: ") + resumo + u'.');
        }
    });
}

void TfrmImportaLote::keyPressEvent(QKeyEvent* e) {
    // click() does nothing on a disabled button, unlike a direct call to the handler.
    if (e->key() == Qt::Key_F3) {
        (objectName() == QLatin1String("frmImportaCompra") ? btnTodos : btnIndividual)->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Delete && memLista->hasFocus()) {
        // takeItem hands ownership to the caller, hence the delete; with no current row it returns
        // null, which delete accepts. The file drops out of the next run but stays on disk.
        delete memLista->takeItem(memLista->currentRow());
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// contexto_ is bound after the base constructor has run, which is early enough: the base reaches
// it only through Importador, when "Processar" is clicked.
TfrmImportaCompra::TfrmImportaCompra(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmImportaLote(QStringLiteral("frmImportaCompra"), QStringLiteral("Importar Compra em Lote"),
                      QStringLiteral("Importação Finalizada!"), parent),
      contexto_(contexto) {}

std::unique_ptr<TImportaLote> TfrmImportaCompra::Importador() const {
    return std::make_unique<TImportaCompraLote>(contexto_.Sessao());
}

TfrmImportaXML::TfrmImportaXML(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmImportaLote(QStringLiteral("frmImportaXML"), QStringLiteral("Importar XML de NFCe"),
                      QStringLiteral("NFC-e Importado com sucesso!"), parent),
      contexto_(contexto) {}

std::unique_ptr<TImportaLote> TfrmImportaXML::Importador() const {
    // Same importer class as in TfrmImportaXMLNFe; the number alone tells the two screens apart.
    return std::make_unique<TImportaEmitidasLote>(contexto_.Sessao(), 65);
}

TfrmImportaXMLNFe::TfrmImportaXMLNFe(core::TContextoAplicacao& contexto, QWidget* parent)
    : TfrmImportaLote(QStringLiteral("frmImportaXMLNFe"), QStringLiteral("Importar XML de NFe"),
                      QStringLiteral("NF-e Importado com sucesso!"), parent),
      contexto_(contexto) {}

std::unique_ptr<TImportaLote> TfrmImportaXMLNFe::Importador() const {
    return std::make_unique<TImportaEmitidasLote>(contexto_.Sessao(), 55);
}

} // namespace qelt::purchases
