#include "pos/venda/screens/FrmBuscaPreco.h"

#include "dados/SessaoDados.h"
#include "platform/brasil/Dinheiro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qelt::pos {

namespace {} // namespace

TFrmBuscaPreco::TFrmBuscaPreco(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("FrmBuscaPreco");
    setWindowTitle(QStringLiteral("Busca Preço"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Passe o Código de Barras, Descrição ou Referência"), this);
    auto* gl = new QVBoxLayout(g);
    edtBusca = new QLineEdit(g);
    gl->addWidget(edtBusca);
    l->addWidget(g);
    lblProduto = new QLabel(this);
    lblPreco = new QLabel(this);
    l->addWidget(lblProduto);
    l->addWidget(lblPreco);
    connect(edtBusca, &QLineEdit::textChanged, this, [this] { Busca(); });
}

void TFrmBuscaPreco::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    lblProduto->clear();
    lblPreco->clear();
}

void TFrmBuscaPreco::Busca() {
    const TPrecoConsulta p = TServicoConsultasVenda(contexto_.Sessao()).BuscaPreco(edtBusca->text());
    if (!p.Achou) {
        lblProduto->clear();
        lblPreco->clear();
        return;
    }
    lblProduto->setText(QString::number(p.Codigo) + " - " + p.Descricao);
    lblPreco->setText("R$ " + br::FormataReais(p.PrVenda));
}

TfrmPesquisa::TfrmPesquisa(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto) {
    setObjectName("frmPesquisa");
    setWindowTitle(QStringLiteral("Pesquisa Detalhada"));
    auto* l = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout;
    const auto caixa = [&](const QString& titulo) {
        auto* g = new QGroupBox(titulo, this);
        auto* gl = new QVBoxLayout(g);
        auto* e = new QLineEdit(g);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) e->setText(t.toUpper());
        });
        connect(e, &QLineEdit::textChanged, this, [this] { Pesquisa(); });
        gl->addWidget(e);
        filtros->addWidget(g);
        return e;
    };
    edtCod = caixa(QStringLiteral("F2 | Código"));
    edtCod->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edtCod));
    edtDescricao = caixa(QStringLiteral("F3 | Descrição"));
    edtReferencia = caixa(QStringLiteral("F4 | Referência"));
    edtAplicacao = caixa(QStringLiteral("F5 | Aplicação"));
    edtMarca = caixa(QStringLiteral("F6 | Marca"));
    edtBarra = caixa(QStringLiteral("F7 | Código de Barras"));
    btnF8 = new QPushButton(QStringLiteral("F8"), this);
    filtros->addWidget(btnF8);
    l->addLayout(filtros);
    l->addWidget(new QLabel(QStringLiteral("    Dê um duplo clique para selecionar produto"), this));
    DBGrid1 = new QTableWidget(0, 5, this);
    DBGrid1->setHorizontalHeaderLabels({"Código", "Descrição", "Marca", "Preço", "Estoque"});
    const int larguras[] = {61, 501, 210, 102, 88};
    for (int i = 0; i < 5; ++i)
        DBGrid1->setColumnWidth(i, larguras[i]);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    l->addWidget(DBGrid1, 1);
    connect(btnF8, &QPushButton::clicked, this, [this] {
        Pesquisa();
        DBGrid1->setFocus();
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
}

void TfrmPesquisa::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Pesquisa();
}

void TfrmPesquisa::Pesquisa() {
    linhas_ = TServicoConsultasVenda(contexto_.Sessao())
                  .Pesquisa({edtCod->text(), edtDescricao->text(), edtReferencia->text(),
                             edtAplicacao->text(), edtMarca->text(), edtBarra->text()});
    DBGrid1->setRowCount(0);
    for (const TProdutoPesquisa& p : linhas_) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        const QStringList v{QString::number(p.Codigo), p.Descricao, p.Marca, br::FormataReais(p.PrVenda),
                            br::FormataReais(p.QtdAtual)};
        for (int i = 0; i < 5; ++i)
            DBGrid1->setItem(r, i, new QTableWidgetItem(v[i]));
    }
}

void TfrmPesquisa::Escolhe() {
    const int r = DBGrid1->currentRow();
    if (r >= 0 && r < linhas_.size()) vDescricao = linhas_[r].Descricao;
    accept();
}

void TfrmPesquisa::keyPressEvent(QKeyEvent* e) {
    const QList<QLineEdit*> caixas{edtCod, edtDescricao, edtReferencia, edtAplicacao, edtMarca, edtBarra};
    const int k = e->key();
    if (k >= Qt::Key_F2 && k <= Qt::Key_F7) {
        caixas[k - Qt::Key_F2]->setFocus();
        return;
    }
    if (k == Qt::Key_F8) {
        Pesquisa();
        DBGrid1->setFocus();
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (DBGrid1->hasFocus())
            Escolhe();
        else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qelt::pos
