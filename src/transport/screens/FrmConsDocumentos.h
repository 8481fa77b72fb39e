#pragma once
#include "core/ContextoAplicacao.h"
#include "transport/DocumentosTransporte.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QLabel;

namespace qelt::transport {

// The rows of a document list: the files read, the ones the search keeps, in the order of
// the sort column; odd and even rows in the list colours.
class TModeloDocumentos : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    enum TColuna { cArquivo, cChave, cNumero, cSerie, cEmissao, cEmitente, cValor, cSituacao, cTotal };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Carrega(std::vector<TDocumentoTransporte> docs);
    // Keeps the rows whose text in the column begins with the search text (any letter case),
    // sorted by that column.
    void Aplica(int coluna, bool descendente, const QString& busca);
    void SetTitulo(int coluna, const QString& titulo);
    const TDocumentoTransporte& Documento(int linha) const { return todos_[visiveis_[size_t(linha)]]; }
    static QString Texto(const TDocumentoTransporte& d, int coluna);
    static QString TituloPadrao(int coluna);

private:
    std::vector<TDocumentoTransporte> todos_;
    std::vector<size_t> visiveis_;
    QStringList titulos_;
    int negrito_ = 0;
};

// A list of the transport documents (CT-e, CT-e OS or MDF-e) in the XML files of the folder
// the company's settings name: search box, sort by title click, F5 reads the folder again.
class TfrmConsDocumentos : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    TfrmConsDocumentos(core::TContextoAplicacao& contexto, TTipoTransporte tipo, const QString& titulo,
                       QWidget* parent);

    TTipoTransporte Tipo() const { return tipo_; }
    TModeloDocumentos& Modelo() { return modelo_; }
    // Reads the folder again, keeping the search and the order.
    void Atualizar();
    void TituloClick(int coluna);
    // A double click or Enter on a row: its XML opened in the system's viewer.
    void AbreDocumento(int linha);
    // The system's viewer for a file; tests replace it.
    std::function<void(const QString&)> AbreArquivo;

    QGroupBox* grpLocalizar;
    QLineEdit* edtLoc;
    QTableView* DBGrid1;
    QPushButton* btnAtualizar;
    QLabel* lblPasta;
    int idx = 0;
    bool descendente = false;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void filtra();
    void ajustaColunas();
    TTipoTransporte tipo_;
    TModeloDocumentos modelo_;
    bool mostrada_ = false;
};

class TfrmConsCTe_Rodo : public TfrmConsDocumentos {
    Q_OBJECT
public:
    explicit TfrmConsCTe_Rodo(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

class TfrmConsCTe : public TfrmConsDocumentos {
    Q_OBJECT
public:
    explicit TfrmConsCTe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

class TfrmConsMDFe : public TfrmConsDocumentos {
    Q_OBJECT
public:
    explicit TfrmConsMDFe(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
};

} // namespace qelt::transport
