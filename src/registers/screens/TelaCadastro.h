#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "registers/screens/Protegido.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;
class QFormLayout;
class QVBoxLayout;
class QHBoxLayout;

namespace qelt::registers {

class TModeloLista;

// How the search box filters a list column.
enum class TBusca {
    Nenhuma,    // the column neither searches nor sorts
    Igual,      // the code equals the number typed (the box takes digits only)
    IgualTexto, // a text code equals the digits typed (the box takes digits only)
    ComecaCom,  // the text begins with what is typed
    PorParte,   // begins with, or contains when the company's PESQUISA_POR_PARTE is "S"
    MaiorIgual, // the number is at least the one typed (a comma is the decimal point)
};

struct TColunaLista {
    TColunaLista(QString campo, QString titulo, TBusca busca = TBusca::ComecaCom, bool ordena = true,
                 QList<QPair<QString, QString>> textos = {})
        : Campo(std::move(campo)), Titulo(std::move(titulo)), Busca(busca), Ordena(ordena),
          Textos(std::move(textos)) {}
    QString Campo;  // field shown
    QString Titulo; // design caption
    TBusca Busca = TBusca::ComecaCom;
    bool Ordena = true;                    // the column's order clause; false: neither order nor search
    QList<QPair<QString, QString>> Textos; // a stored code and the word the list shows for it
};

enum class TTipoCampo { Codigo, Texto, Inteiro, Decimal, Ativo, Opcoes };

// One field of the edit page.
struct TCampoCadastro {
    TCampoCadastro(QString nome, QString campo, QString rotulo, TTipoCampo tipo = TTipoCampo::Texto,
                   QString obrigatorio = {}, int tamanho = 0, QList<QPair<QString, QString>> opcoes = {})
        : Nome(std::move(nome)), Campo(std::move(campo)), Rotulo(std::move(rotulo)), Tipo(tipo),
          Obrigatorio(std::move(obrigatorio)), Tamanho(tamanho), Opcoes(std::move(opcoes)) {}
    QString Nome;  // object name of the edit ("edtNome")
    QString Campo; // column of the row
    QString Rotulo;
    TTipoCampo Tipo = TTipoCampo::Texto;
    QString Obrigatorio; // message shown when the text is blank; empty: optional
    int Tamanho = 0;
    QList<QPair<QString, QString>> Opcoes; // stored value, caption
    // range of a number field (Inteiro, Decimal)
    double Minimo = 0;
    double Maximo = 999999999999.0;
};

// What makes one register: its table, list, edit page, defaults and checks.
struct TDefinicaoCadastro {
    QString Forma;  // the form name the rights are kept under
    QString Titulo; // caption
    QString Menu;   // stored in TDados::aMenu before the rights are read; empty: the opener's
    bool Permissoes = true;
    data::TQuery* Consulta = nullptr;              // a shared query of TDados; null: the screen's own
    QString Sql;                                   // list text with its "/*where*/" marker
    QStringList Fixas;                             // conditions every list keeps (company, kind of row)
    std::function<void(data::TQuery&)> Parametros; // binds what Fixas name
    std::vector<TColunaLista> Colunas;
    std::vector<TCampoCadastro> Campos;
    QString Tabela; // key drawn with Numerador at New; empty: typed by the user
    QString Chave = "CODIGO";
    QString ChavesGravacao;                       // key columns for writing, when not the table's own order
    std::function<void(data::TDataSet&)> Padroes; // a new row's values
    QString Relatorio, DataSetRelatorio;          // list printout; empty: no printing
    // The table of the groups of three characters of the columns searched inside (CAMPO: the
    // column's index, TRIGRAMA, VALOR, CHAVE: the row's key); empty: none.
    QString Trigramas;
    bool GradeApaga = false; // Ctrl+Delete left to the grid's own delete
    bool EscFecha = false;   // Esc on the list closes the screen
    bool Situacao = false;   // tabs "Todos", "Ativos", "Inativos" over ATIVO
    QColor SelecaoFundo = QColor(0x80, 0x80, 0x80);
    QColor SelecaoTexto = Qt::white;
    bool SelecaoNegrito = false;
    QString Localizar = QStringLiteral("F6 | Localizar ");
    QString LocalizarColuna = QStringLiteral("F6 | Localizar <<");
    QString BotaoGravar = QStringLiteral("F5 | Gravar");
    QString BotaoCancelar = QStringLiteral("Esc | Cancelar");
    QString BotaoNovo = QStringLiteral("F2 | Novo");
    QString BotaoAlterar = QStringLiteral("F3 | Alterar");
};

// A register's two faces: a searchable, sortable list and the edit page of one row. The
// keys, search, sort, row colours, save checks, rights and printout are the same for
// every register; a register that differs overrides the hooks below in its own file.
class TTelaCadastro : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TTelaCadastro(core::TContextoAplicacao& contexto, TDefinicaoCadastro definicao,
                  QWidget* parent = nullptr);
    ~TTelaCadastro() override;

    data::TQuery& Lista() const { return *query_; }
    const TDefinicaoCadastro& Definicao() const { return def_; }
    TModeloLista& Modelo() const { return *modelo_; }

    // Controls, named as the tests find them.
    QStackedWidget* pgc;
    QWidget* pgLista;
    QWidget* pgCadastro;
    QTableView* DBGrid1;
    QGroupBox* grpLocalizar;
    QLineEdit* edtLoc;
    QTabBar* tabSituacao = nullptr;
    QPushButton* btnNovo;
    QPushButton* btnAlterar;
    QPushButton* btnImprimir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QHBoxLayout* botoesLista;
    QHBoxLayout* botoesCadastro;
    QFormLayout* formCadastro;
    QVBoxLayout* layCadastro;

    int idx = 0;
    QString vOrdem;

    QWidget* Editor(const QString& campo) const; // the edit of a column on the edit page
    bool PodeIncluir() const { return podeIncluir_; }
    bool PodeEditar() const { return podeEditar_; }
    bool PodeExcluir() const { return podeExcluir_; }
    bool NaLista() const;

    // Commands, as the keys and buttons run them.
    void TituloClick(int coluna);
    void AtualizaLista();
    virtual void Novo();
    virtual void Editar();
    virtual void Gravar();
    virtual void Cancelar();
    virtual void Imprimir();
    void ApagaLinha();
    static QString SemDireitoExcluir();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

    virtual void FormShow();
    // Keys the register handles itself before the pattern: true when taken.
    virtual bool TeclaPropria(QObject* /*alvo*/, QKeyEvent* /*e*/) { return false; }
    virtual void EscNaLista() {
        if (def_.EscFecha) QDialog::reject();
    }
    virtual void EscNoCadastro() { Cancelar(); }
    // The next direction after a click on a title.
    virtual QString ProximaOrdem(int coluna) const;
    // Checks after the required texts; false stops the save (the check shows its message).
    virtual bool Confere() { return true; }
    virtual void CarregaCampos(); // row → edits
    virtual void GravaCampos();   // edits → row
    virtual void MostraCadastro();
    virtual void MostraLista();
    // A condition on the search text of the current column, with its bound value.
    virtual QString Condicao(const QString& texto, QVariantMap& valores) const;
    // A typed text for LIKE ... ESCAPE '\': its "%", "_" and "\" stand for themselves.
    static QString TextoLiteral(const QString& texto);

    bool Editando() const;
    bool PorParte() const;
    // Number fields hold a number in the field's format and range; false after the message.
    bool ConfereNumeros();
    void AplicaPermissoes(bool incluir, bool editar);
    QWidget* PrimeiroEditor() const;

    TDefinicaoCadastro def_;

private:
    void criaControles();
    void instalaFiltro(QWidget* w);
    bool teclaBusca(QKeyEvent* e);
    void seguePosicao();

    std::unique_ptr<data::TQuery> propria_;
    data::TQuery* query_;
    QString textoOriginal_;
    QString telaDireitos_;
    std::unique_ptr<TModeloLista> modelo_;
    std::vector<std::pair<QString, QWidget*>> editores_;
    bool mostrada_ = false;
    bool podeIncluir_ = true;
    bool podeEditar_ = true;
    bool podeExcluir_ = true;
};

} // namespace qelt::registers
