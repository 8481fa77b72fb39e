#include "orders/screens/CadOS.h"

#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tela.h"

#include "registers/produtos/screens/CadProduto.h"
#include <algorithm>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qelt::orders {

namespace {

const QStringList kAndamentos = {"ESPERANDO",  "ORÇAMENTO", "PENDENTE APROVAÇÃO", "AGUARDANDO PEÇA",
                                 "EXECUTANDO", "PRONTO",    "FINALIZADO"};
const QStringList kTiposServico = {"NORMAL", "GARANTIA", "INTERNO", "EXTERNO"};
const QStringList kCombustiveis = {"FLEX", "GASOLINA", "ALCOOL", "DIESEL", "GAS NATURAL", "ELETRICO"};

QLineEdit* edit(QWidget* pai, int max = 0) {
    auto* e = new QLineEdit(pai);
    if (max > 0) e->setMaxLength(max);
    return e;
}

// Upper case as typed, the cursor kept.
void maiusculas(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t == t.toUpper()) return;
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}

} // namespace

TfrmCadOS::TfrmCadOS(core::TContextoAplicacao& contexto, QWidget* parent)
    : QDialog(parent), contexto_(contexto), servico_(contexto_.Sessao()),
      config_(TConsultasOS(contexto_.Sessao()).Config()) {
    setObjectName(QStringLiteral("frmCadOS"));
    setWindowTitle(QStringLiteral("Lançamento OS"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo =
        new QLabel(QStringLiteral("<b>Ordem de Serviço</b><br>Lançamento da Ordem de Serviço"), this);
    raiz->addWidget(titulo);
    PageControl1 = new QTabWidget(this);
    auto* principal = new QWidget;
    auto* adicionais = new QWidget;
    auto* itens = new QWidget;
    // the pages scroll inside the tabs, so the item entry and the buttons below stay on a
    // 768 px screen
    PageControl1->addTab(ui::Rolavel(principal, PageControl1), QStringLiteral("Principal"));
    PageControl1->addTab(ui::Rolavel(adicionais, PageControl1), QStringLiteral("Adicionais"));
    PageControl1->addTab(ui::Rolavel(itens, PageControl1), QStringLiteral("Produtos/Serviços"));
    raiz->addWidget(PageControl1, 1);
    montaPrincipal(principal);
    montaAdicionais(adicionais);
    montaItens(itens);
    montaRodape(raiz);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        maiusculas(e);
    // opened at its full size within a 768 px screen; the pages scroll beyond that
    const QSize area = ui::AreaJanela();
    int largura = sizeHint().width(), altura = sizeHint().height();
    for (QWidget* p : {principal, adicionais, itens}) {
        largura = std::max(largura, p->sizeHint().width() + 60);
        altura = std::max(altura, sizeHint().height() - PageControl1->sizeHint().height() +
                                      p->sizeHint().height() + 40);
    }
    resize(std::min(largura, area.width()), std::min(altura, area.height()));
}

void TfrmCadOS::montaPrincipal(QWidget* pagina) {
    auto* l = new QVBoxLayout(pagina);
    Panel2 = new QGroupBox(QStringLiteral("Dados Gerais"), pagina);
    auto* f = new QFormLayout(Panel2);
    edtCodigo = edit(Panel2);
    edtCodigo->setReadOnly(true);
    cbAndamento = new QComboBox(Panel2);
    cbAndamento->addItems(kAndamentos);
    edtNome = edit(Panel2, 50);
    grdClientes = new QTableWidget(0, 2, Panel2);
    grdClientes->setHorizontalHeaderLabels({QStringLiteral("Razão Social"), QStringLiteral("CNPJ/CPF")});
    grdClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdClientes->hide();
    edtDocumento = edit(Panel2, 20);
    edtFone = edit(Panel2, 14);
    DBEdit31 = edit(Panel2, 9);
    DBLookupComboboxEh2 = new QComboBox(Panel2);
    cbTipoServico = new QComboBox(Panel2);
    cbTipoServico->addItems(kTiposServico);
    lblSituacao = new QLabel(Panel2);
    lblSituacao->hide();
    auto* emissao = new QLabel(Panel2);
    emissao->setObjectName(QStringLiteral("lblEmissao"));
    f->addRow(QStringLiteral("Número"), edtCodigo);
    f->addRow(QStringLiteral("Situação"), cbAndamento);
    f->addRow(QStringLiteral("Cliente | Razão Social ou CNPJ"), edtNome);
    f->addRow(QString(), grdClientes);
    f->addRow(QStringLiteral("Documento"), edtDocumento);
    f->addRow(QStringLiteral("Telefone"), edtFone);
    auto* atendente = new QHBoxLayout;
    atendente->addWidget(DBEdit31);
    atendente->addWidget(DBLookupComboboxEh2, 1);
    f->addRow(QStringLiteral("Atendente"), atendente);
    f->addRow(QStringLiteral("Tipo do Serviço"), cbTipoServico);
    f->addRow(QStringLiteral("Emissão: "), emissao);
    f->addRow(QString(), lblSituacao);
    l->addWidget(Panel2);

    auto* datas = new QGroupBox(QStringLiteral("Datas e Horários"), pagina);
    auto* fd = new QFormLayout(datas);
    const std::pair<const char*, const char*> camposData[] = {{"Previsão Entrega", "PREVISAO_ENTREGA"},
                                                              {"Data Início", "DATA_INICIO"},
                                                              {"Hora início", "HORA_INICIO"},
                                                              {"Data Término", "DATA_TERMINO"},
                                                              {"Hora Término", "HORA_TERMINO"}};
    for (const auto& [rotulo, coluna] : camposData) {
        auto* e = edit(datas);
        e->setObjectName(QLatin1String(coluna));
        const bool hora = QLatin1String(coluna).startsWith(QLatin1String("HORA"));
        e->setInputMask(hora ? QStringLiteral("99:99;_") : QStringLiteral("99/99/9999;_"));
        fd->addRow(QString::fromUtf8(rotulo), e);
        campos_.Liga(QLatin1String(coluna), e, hora ? TCamposOS::TTipo::Hora : TCamposOS::TTipo::Data);
    }
    auto* retirado = edit(datas, 50);
    fd->addRow(QStringLiteral("Retirado por"), retirado);
    campos_.Liga(QStringLiteral("RETIRADO_POR"), retirado, TCamposOS::TTipo::Texto);
    l->addWidget(datas);

    // equipment of a service provider, a vehicle for any other activity
    const bool equipamento = config_.Atividade == QStringLiteral("Prestador de Serviços");
    grpEquipamento = new QGroupBox(
        equipamento ? QStringLiteral("Dados do Equipamento") : QStringLiteral("Dados do Veículo"), pagina);
    auto* fe = new QFormLayout(grpEquipamento);
    const auto liga = [&](const char* rotulo, const char* coluna, int max, TCamposOS::TTipo tipo) {
        auto* e = edit(grpEquipamento, max);
        e->setObjectName(QLatin1String(coluna));
        fe->addRow(QString::fromUtf8(rotulo), e);
        campos_.Liga(QLatin1String(coluna), e, tipo);
        return e;
    };
    using T = TCamposOS::TTipo;
    liga("Descrição", "DESCRICAO", 50, T::Texto);
    cbCombustivel = new QComboBox(grpEquipamento);
    cbCombustivel->addItems(kCombustiveis);
    if (equipamento) {
        liga("Detalhamento", "DESCRICAO2", 60, T::Texto);
        liga("Número de Série", "NUMERO_SERIE", 30, T::Texto);
        liga("Marca", "MARCA", 30, T::Texto);
        liga("Modelo", "MODELO", 30, T::Texto);
        liga("Ano", "ANO", 4, T::Inteiro);
        cbCombustivel->hide();
    } else {
        liga("Placa", "PLACA_VEICULO", 10, T::Texto);
        liga("KM", "KM", 12, T::Decimal);
        liga("Categoria", "CATEGORIA_VEICULO", 50, T::Texto);
        liga("Avisar Revisão", "AVISAR_REVISAO", 1, T::Texto);
        liga("Próxima Revisão", "PROXIMA_REVISAO", 10, T::Data)->setReadOnly(true);
        fe->addRow(QStringLiteral("Combustível"), cbCombustivel);
        campos_.Liga(QStringLiteral("TIPO_COMBUSTIVEL_VEICULO"), cbCombustivel, T::Lista);
        liga("Marca", "MARCA_VEICULO", 100, T::Texto);
        liga("Modelo", "MODELO_VEICULO", 250, T::Texto);
        liga("Ano", "ANO_VEICULO", 4, T::Inteiro);
        liga("Cor", "COR_VEICULO", 50, T::Texto);
        liga("Chassi", "CHASSI_VEICULO", 150, T::Texto);
    }
    l->addWidget(grpEquipamento);

    campos_.Liga(QStringLiteral("ANDAMENTO"), cbAndamento, T::Lista);
    campos_.Liga(QStringLiteral("TIPO_SERVICO"), cbTipoServico, T::Lista, {"N", "G", "I", "E"});
    campos_.Liga(QStringLiteral("NOME"), edtNome, T::Texto);
    campos_.Liga(QStringLiteral("DOCUMENTO"), edtDocumento, T::Texto);
    campos_.Liga(QStringLiteral("FONE1"), edtFone, T::Texto);

    connect(edtNome, &QLineEdit::textEdited, this, &TfrmCadOS::edtNomeChange);
    connect(grdClientes, &QTableWidget::cellDoubleClicked, this, [this] { escolheCliente(); });
    connect(DBEdit31, &QLineEdit::editingFinished, this, &TfrmCadOS::DBEdit31Exit);
    connect(DBLookupComboboxEh2, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= int(atendentes_.size())) return;
        // the order keeps the one chosen in the list, not only the box beside it
        DBEdit31->setText(atendentes_[size_t(i)].value("CODIGO").toString());
        ordem_["FK_ATENDENDE"] = atendentes_[size_t(i)].value("CODIGO").toInt();
    });
    edtNome->installEventFilter(this);
}

void TfrmCadOS::montaAdicionais(QWidget* pagina) {
    auto* g = new QGroupBox(QStringLiteral("Informações Adicionais"), pagina);
    auto* f = new QFormLayout(g);
    const std::pair<const char*, const char*> memos[] = {
        {"Problema relatado pelo cliente", "PROBLEMA"},
        {"Acessórios ou situação do objeto na entrada", "ACESSORIOS"},
        {"Observações gerais do serviço", "OBSERVACOES"},
        {"Diagnóstico do técnico após análise", "LAUDO"}};
    for (const auto& [rotulo, coluna] : memos) {
        auto* m = new QPlainTextEdit(g);
        m->setObjectName(QLatin1String(coluna));
        f->addRow(QString::fromUtf8(rotulo), m);
        campos_.Liga(QLatin1String(coluna), m, TCamposOS::TTipo::Memo);
    }
    (new QVBoxLayout(pagina))->addWidget(g);
}

void TfrmCadOS::montaRodape(QLayout* raiz) {
    auto* linha = new QHBoxLayout;
    auto* desc = new QGroupBox(QStringLiteral(" Descontos "), this);
    auto* fd = new QFormLayout(desc);
    edtPercPecas = edit(desc);
    edtValorPecas = edit(desc);
    edtPercServicos = edit(desc);
    edtValorServicos = edit(desc);
    auto* p = new QHBoxLayout;
    p->addWidget(edtPercPecas);
    p->addWidget(new QLabel(QStringLiteral("R$"), desc));
    p->addWidget(edtValorPecas);
    auto* s = new QHBoxLayout;
    s->addWidget(edtPercServicos);
    s->addWidget(new QLabel(QStringLiteral("R$"), desc));
    s->addWidget(edtValorServicos);
    fd->addRow(QStringLiteral("Peças:"), p);
    fd->addRow(QStringLiteral("Serviços:"), s);
    linha->addWidget(desc);
    auto* sub = new QGroupBox(QStringLiteral(" SubTotal "), this);
    auto* fs = new QFormLayout(sub);
    fs->addRow(QStringLiteral("Peças:"), lblSubPecas = new QLabel(sub));
    fs->addRow(QStringLiteral("Serviços:"), lblSubServicos = new QLabel(sub));
    fs->addRow(QStringLiteral("Geral:"), lblSubGeral = new QLabel(sub));
    linha->addWidget(sub);
    auto* tot = new QGroupBox(QStringLiteral(" Total "), this);
    auto* ft = new QFormLayout(tot);
    ft->addRow(QStringLiteral("Peças:"), lblTotPecas = new QLabel(tot));
    ft->addRow(QStringLiteral("Serviços :"), lblTotServicos = new QLabel(tot));
    ft->addRow(QStringLiteral("Geral: "), lblTotGeral = new QLabel(tot));
    linha->addWidget(tot);
    static_cast<QVBoxLayout*>(raiz)->addLayout(linha);
    auto* barra = new QHBoxLayout;
    cxGravar = new QPushButton(QStringLiteral("F2 | Gravar"), this);
    cxFinalizar = new QPushButton(QStringLiteral("F3 | Finalizar"), this);
    cxProdutos = new QPushButton(QStringLiteral("F4 | + Produto"), this);
    cxPessoas = new QPushButton(QStringLiteral("F5 | + Pessoa"), this);
    cxSair = new QPushButton(QStringLiteral("ESC | Sair"), this);
    for (QPushButton* b : {cxGravar, cxFinalizar, cxProdutos, cxPessoas, cxSair}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    static_cast<QVBoxLayout*>(raiz)->addLayout(barra);
    connect(cxGravar, &QPushButton::clicked, this, &TfrmCadOS::cxGravarClick);
    connect(cxFinalizar, &QPushButton::clicked, this, &TfrmCadOS::cxFinalizarClick);
    connect(cxProdutos, &QPushButton::clicked, this, &TfrmCadOS::cxProdutosClick);
    connect(cxPessoas, &QPushButton::clicked, this, &TfrmCadOS::cxPessoasClick);
    connect(cxSair, &QPushButton::clicked, this, &TfrmCadOS::cxSairClick);
    for (QLineEdit* e : {edtPercPecas, edtPercServicos})
        connect(e, &QLineEdit::editingFinished, this, &TfrmCadOS::descontoPercentualExit);
    for (QLineEdit* e : {edtValorPecas, edtValorServicos})
        connect(e, &QLineEdit::editingFinished, this, &TfrmCadOS::descontoValorExit);
}

void TfrmCadOS::carregaListas() {
    TConsultasOS c(contexto_.Sessao());
    atendentes_ = c.Atendentes();
    tecnicos_ = c.Tecnicos();
    DBLookupComboboxEh2->clear();
    for (const auto& a : atendentes_)
        DBLookupComboboxEh2->addItem(a.value("FANTASIA").toString());
    produtos_ = c.Produtos(tipoDaAba() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    cxProdutos->setVisible(core::Dados->vLiberaProduto);
    cxPessoas->setVisible(core::Dados->vLiberaPessoa);
}

void TfrmCadOS::AbreNova() {
    modo_ = TModoOS::Novo;
    vPessoa.clear();
    ordem_ = servico_.NovaOrdem();
    carregaListas();
    mostraOrdem();
    PageControl1->setCurrentIndex(0);
}

void TfrmCadOS::AbreOrdem(int codigo, TModoOS modo) {
    modo_ = modo;
    ordem_ = servico_.Ordem(codigo);
    vPessoa = ordem_.value("NOME").toString();
    carregaListas();
    mostraOrdem();
    const bool edita = modo != TModoOS::Visualizar;
    for (QWidget* w : std::initializer_list<QWidget*>{cxFinalizar, Panel2, Panel3, PageControl1})
        w->setEnabled(edita);
    PageControl1->setCurrentIndex(0);
}

void TfrmCadOS::mostraOrdem() {
    mostrando_ = true;
    edtCodigo->setText(ordem_.value("CODIGO").toString());
    campos_.Mostra(ordem_);
    DBEdit31->setText(ordem_.value("FK_ATENDENDE").toInt() > 0 ? ordem_.value("FK_ATENDENDE").toString()
                                                               : QString());
    DBLookupComboboxEh2->setCurrentIndex(-1);
    for (int i = 0; i < int(atendentes_.size()); ++i)
        if (atendentes_[size_t(i)].value("CODIGO").toInt() == ordem_.value("FK_ATENDENDE").toInt())
            DBLookupComboboxEh2->setCurrentIndex(i);
    if (auto* e = findChild<QLabel*>(QStringLiteral("lblEmissao")))
        e->setText(ordem_.value("DATA_EMISSAO").toDate().toString(QStringLiteral("dd/MM/yyyy")) +
                   QLatin1Char(' ') +
                   ordem_.value("HORA_ENTRADA").toTime().toString(QStringLiteral("HH:mm")));
    mostraSituacao();
    mostraTotais();
    mostraLinhas();
    mostrando_ = false;
}

void TfrmCadOS::mostraSituacao() {
    const QString s = ordem_.value("SITUACAO").toString();
    const std::pair<const char*, const char*> paineis[] = {{"A", "ABERTO|#008000"},
                                                           {"F", "FECHADO|#000080"},
                                                           {"C", "CANCELADO|#800000"},
                                                           {"T", "TRANSFORMADA|"}};
    for (const auto& [codigo, texto] : paineis) {
        if (s != QLatin1String(codigo)) continue;
        const QStringList partes = QString::fromLatin1(texto).split(QLatin1Char('|'));
        lblSituacao->setText(partes[0]);
        lblSituacao->setStyleSheet(partes[1].isEmpty()
                                       ? QStringLiteral("color: palette(mid)")
                                       : QStringLiteral("color: white; background: ") + partes[1]);
    }
    lblSituacao->show();
}

void TfrmCadOS::mostraTotais() {
    const auto v = [this](const char* c) { return Valor(ordem_.value(QLatin1String(c)).toDouble()); };
    edtPercPecas->setText(v("DESC_PERC_PECAS"));
    edtValorPecas->setText(v("VL_DESC_PECAS"));
    edtPercServicos->setText(v("DESC_PERC_SERVICOS"));
    edtValorServicos->setText(v("VL_DESC_SERVICOS"));
    lblSubPecas->setText(v("SUBTOTAL_PECAS"));
    lblSubServicos->setText(v("SUBTOTAL_SERVICOS"));
    lblSubGeral->setText(v("SUBTOTAL"));
    lblTotPecas->setText(v("TOTAL_PRODUTOS"));
    lblTotServicos->setText(v("TOTAL_SERVICOS"));
    lblTotGeral->setText(v("TOTAL_GERAL"));
}

void TfrmCadOS::leOrdem() {
    campos_.Le(ordem_);
    ordem_["DESC_PERC_PECAS"] = LeValor(edtPercPecas->text());
    ordem_["VL_DESC_PECAS"] = LeValor(edtValorPecas->text());
    ordem_["DESC_PERC_SERVICOS"] = LeValor(edtPercServicos->text());
    ordem_["VL_DESC_SERVICOS"] = LeValor(edtValorServicos->text());
}

void TfrmCadOS::garanteOrdem() {
    leOrdem();
    servico_.Grava(ordem_);
    edtCodigo->setText(ordem_.value("CODIGO").toString());
}

void TfrmCadOS::edtNomeChange(const QString& texto) {
    if (texto == vPessoa) return;
    clientes_ = TConsultasOS(contexto_.Sessao()).Clientes(texto, config_.PesquisaPorParte);
    grdClientes->setRowCount(int(clientes_.size()));
    for (int i = 0; i < int(clientes_.size()); ++i) {
        grdClientes->setItem(i, 0, new QTableWidgetItem(clientes_[size_t(i)].value("RAZAO").toString()));
        grdClientes->setItem(i, 1, new QTableWidgetItem(clientes_[size_t(i)].value("CNPJ").toString()));
    }
    if (!clientes_.empty()) grdClientes->setCurrentCell(0, 0);
    grdClientes->show();
}

void TfrmCadOS::escolheCliente() {
    const int r = grdClientes->currentRow();
    if (grdClientes->isHidden() || r < 0 || r >= int(clientes_.size())) return;
    const TLinhaOS& c = clientes_[size_t(r)];
    ordem_["FK_CLIENTE"] = c.value("CODIGO");
    edtNome->setText(c.value("RAZAO").toString());
    edtDocumento->setText(c.value("CNPJ").toString());
    edtFone->setText(c.value("CELULAR1").toString());
    vPessoa = edtNome->text();
    grdClientes->hide();
}

void TfrmCadOS::DBEdit31Exit() {
    if (mostrando_) return;
    try {
        const int codigo = servico_.ConfereAtendente(DBEdit31->text());
        ordem_["FK_ATENDENDE"] = codigo;
        if (codigo == 0) DBEdit31->clear();
        for (int i = 0; i < int(atendentes_.size()); ++i)
            if (atendentes_[size_t(i)].value("CODIGO").toInt() == codigo)
                DBLookupComboboxEh2->setCurrentIndex(i);
    } catch (const Exception& e) {
        DBEdit31->clear();
        ordem_["FK_ATENDENDE"] = 0;
        DBLookupComboboxEh2->setFocus();
        ui::ShowError(e.Message());
    }
}

void TfrmCadOS::descontoPercentualExit() {
    if (mostrando_) return;
    leOrdem();
    TServicoOrdemServico::DescontoPorPercentual(ordem_);
    mostraTotais();
}

void TfrmCadOS::descontoValorExit() {
    if (mostrando_) return;
    leOrdem();
    TServicoOrdemServico::DescontoPorValor(ordem_);
    mostraTotais();
}

void TfrmCadOS::cxGravarClick() {
    if (!cxGravar->isEnabled() || modo_ == TModoOS::Visualizar) return;
    if (!ui::AskYesNo(QStringLiteral("Deseja salvar OS?"), QStringLiteral("Confirmação"))) return;
    Protege([&] {
        garanteOrdem();
        accept();
    });
}

void TfrmCadOS::cxFinalizarClick() {
    if (!cxFinalizar->isEnabled()) return;
    cxFinalizar->setEnabled(false);
    struct TVolta {
        QPushButton* b;
        ~TVolta() { b->setEnabled(true); }
    } volta{cxFinalizar};
    try {
        garanteOrdem();
        if (servico_.Linhas(ordem_.value("CODIGO").toInt()).empty()) {
            ui::ShowMessage(QStringLiteral("Informe os Itens da OS!"));
            return;
        }
        if (!ui::AskYesNo(QStringLiteral("Tem certeza que FINALIZAR OS?"), QStringLiteral("Confirmação")))
            return;
        const int numero = ordem_.value("CODIGO").toInt();
        servico_.Finaliza(numero);
        // finishing bills nothing by itself: say where the order is charged
        ui::ShowMessage(TServicoOrdemServico::MensagemCobranca(numero, servico_.TotalGeral(numero)));
        accept();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
}

void TfrmCadOS::cxSairClick() {
    QDialog::reject();
}

void TfrmCadOS::reject() {
    cxSairClick();
}

void TfrmCadOS::cxProdutosClick() {
    if (!cxProdutos->isVisible()) return;
    Protege([&] { registers::TFrmCadProduto::Abre(contexto_, -1, {}, this); });
    carregaListas();
}

void TfrmCadOS::cxPessoasClick() {
    if (!cxPessoas->isVisible()) return;
    cxPessoas->setEnabled(false);
    CadastraPessoa(contexto_, this);
    cxPessoas->setEnabled(true);
    carregaListas();
}

bool TfrmCadOS::eventFilter(QObject* o, QEvent* e) {
    if (o == edtNome && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && grdClientes->isVisible()) {
            escolheCliente();
            return true;
        }
        if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && grdClientes->isVisible()) {
            const int r = grdClientes->currentRow() + (k->key() == Qt::Key_Down ? 1 : -1);
            if (r >= 0 && r < grdClientes->rowCount()) grdClientes->setCurrentCell(r, 0);
            return true;
        }
    }
    if (o == edtNome && e->type() == QEvent::FocusOut && edtNome->text() != vPessoa && !clientes_.empty())
        escolheCliente();
    if (o == edtProduto && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            edtProdutoEnter();
            return true;
        }
    }
    if (o == DBGridEh2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            if (!(k->modifiers() & Qt::ControlModifier)) excluiLinha();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmCadOS::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_F2:
        cxGravarClick();
        return;
    case Qt::Key_F3:
        cxFinalizarClick();
        return;
    case Qt::Key_F4:
        cxProdutosClick();
        return;
    case Qt::Key_F5:
        cxPessoasClick();
        return;
    case Qt::Key_F6:
    case Qt::Key_F7:
        if (Panel3->isEnabled()) cxAbrirClick();
        return;
    case Qt::Key_F11:
        edtProduto->setFocus();
        return;
    case Qt::Key_Escape:
        cxSairClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace qelt::orders
