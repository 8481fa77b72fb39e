#pragma once
#include "core/ContextoAplicacao.h"
#include "purchases/ImportaLote.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace qelt::purchases {

// The frame of the three batch import screens: the folder, the file list ("Notas"), the
// error list ("Erros") and "Processar", which hands the list to the screen's importer.
class TfrmImportaLote : public QDialog {
    Q_OBJECT
public:
    QLineEdit* edtNumero;
    QListWidget* memLista;
    QListWidget* ListBoxErro;
    QTabWidget* PageControl1;
    QPushButton *btnTodos, *btnIndividual, *Button1, *btnCancelar;
    QProgressBar* ProgressBar1;
    // The open-file dialog; empty: none chosen.
    std::function<QString()> EscolheArquivo;

    void btnTodosClick();
    void btnIndividualClick();
    void Button1Click();

protected:
    TfrmImportaLote(const QString& nome, const QString& titulo, QString mensagemFinal, QWidget* parent);
    virtual std::unique_ptr<TImportaLote> Importador() const = 0;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString escolhe();
    QString mensagemFinal_;
    bool cancelado_ = false;
};

// "Importar Compra em Lote"
class TfrmImportaCompra : public TfrmImportaLote {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmImportaCompra(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

protected:
    std::unique_ptr<TImportaLote> Importador() const override;
};

// "Importar XML de NFCe"
class TfrmImportaXML : public TfrmImportaLote {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmImportaXML(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

protected:
    std::unique_ptr<TImportaLote> Importador() const override;
};

// "Importar XML de NFe"
class TfrmImportaXMLNFe : public TfrmImportaLote {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmImportaXMLNFe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

protected:
    std::unique_ptr<TImportaLote> Importador() const override;
};

} // namespace qelt::purchases
