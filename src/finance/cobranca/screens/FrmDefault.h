#pragma once
#include "finance/cobranca/Formatacao.h"

#include <QDialog>
#include <QVariant>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace qelt::data {
class TDataSet;
}

namespace qelt::finance::cobranca {

struct TRetornoConsulta {
    bool Localizado = false;
    QVariant Identificador;
};

struct TRetornoCadastro {
    bool Alterado = false;
    QVariant Identificador; // the key of the row the dialog saved
};

// The root of the collection screens: Enter moves to the next control, plain edits take
// upper case, and the list's SQL conditions are collected here.
class TfrmDefault : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDefault(QWidget* parent = nullptr);

    TParametrosSelecao FParamSelecao;
    TRetornoConsulta FRetorno;

    virtual QString GetCondicaoSQL() const { return FParamSelecao.GetCondicaoSQL(); }

    // Display formats of a field's text.
    static QString TFieldGetFoneFormat(const QString& t) { return FormatarFone(t); }
    static QString TFieldGetCPFCNPJFormat(const QString& t) { return FormatarCPFCNPJ(t); }
    // The state comes from the column ID_CIDADES_UF of the same data set.
    static QString TFieldGetIEFormat(const data::TDataSet& ds, const QString& t);
    static QString TFieldGetNCMFormat(const QString& t) { return FormatarNCM(t); }
    static QString TFieldGetCEPFormat(const QString& t) { return FormatarDocumento(t); }
    static QString TFieldGetCESTFormat(const QString& t) { return FormatarCEST(t); }
    static QString TFieldGetCNAEFormat(const QString& t) { return FormatarCNAE(t); }

    // Typing masks: the edit's digits written back through the formatter, caret placed.
    static void TEditMascaraCNPJ(QLineEdit* e);
    static void TEditMascaraCPF(QLineEdit* e);
    static void TEditMascaraCEP(QLineEdit* e);
    static void TEditMascaraCPFCNPJ(QLineEdit* e);
    static void TEditMascaraCEST(QLineEdit* e);
    static void TEditMascaraIBPT(QLineEdit* e);
    static void TEditMascaraTELEFONE(QLineEdit* e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Gives upper-case entry to the plain edits made so far (run again on show); an edit
    // with the property "qeltSemMaiusculas" (a folder path) keeps what is typed.
    void AplicaMaiusculas();
    // Runs a button's step; an error goes to the standard message box, as a raised
    // exception must not cross the signal.
    static void ExecutaPasso(const std::function<void()>& passo);
};

// A dialog with the bottom bar "F5 | Gravar" / "F11 | Cancelar".
class TfrmDefaultClean : public TfrmDefault {
    Q_OBJECT
public:
    explicit TfrmDefaultClean(QWidget* parent = nullptr);

    QWidget* pnlComandos;
    QPushButton* btnConfirmar;
    QPushButton* btnCancelar;
    bool FAlterado = false;

    virtual void Confirmar();
    virtual void Cancelar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override { Cancelar(); }
};

} // namespace qelt::finance::cobranca
