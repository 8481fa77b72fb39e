#pragma once
#include "core/ContextoAplicacao.h"
#include "platform/data/Query.h"
#include "registers/fiscais/ServicoConsultasFiscais.h"

#include <QDialog>

class QLineEdit;
class QTableView;

namespace qelt::registers {

class TModeloLista;

// The shared frame of the tax code lookups: one query, its grid (whole rows), an optional
// search box (upper case, 35 characters). The caller reads Codigo() after the dialog, chosen
// or closed: the current row's code, the first row's when none was picked.
class TConsultaFiscal : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    ~TConsultaFiscal() override;

    data::TQuery qry;
    QTableView* DBGrid1 = nullptr;
    QLineEdit* edtBusca = nullptr;

    QString Codigo() const;
    // Double click or Enter on the current row.
    void Escolhe();

protected:
    TConsultaFiscal(core::TContextoAplicacao& contexto, QWidget* parent, const QString& caption,
                    const QString& rotuloBusca, QString campoCodigo, const QStringList& campos,
                    const QStringList& titulos);
    virtual void Lista() = 0;
    virtual void Busca(const QString&) {}
    // Whether choosing this row closes the dialog.
    virtual bool Fecha(const QString& codigo) const { return codigo != QLatin1String("0"); }
    void Abre(const TConsultaSQL& consulta);
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool somenteDigitos_ = false;

private:
    QString campoCodigo_;
    TModeloLista* modelo_ = nullptr;
};

class TfrmBuscaNCM : public TConsultaFiscal {
    Q_OBJECT
public:
    explicit TfrmBuscaNCM(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

protected:
    void Lista() override;
    void Busca(const QString& texto) override;
};

class TfrmConsEstado : public TConsultaFiscal {
    Q_OBJECT
public:
    explicit TfrmConsEstado(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QString cons = QStringLiteral("N");

protected:
    void Lista() override;
    void Busca(const QString& texto) override;
};

class TfrmConsultaCFOP : public TConsultaFiscal {
    Q_OBJECT
public:
    explicit TfrmConsultaCFOP(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QString filtro1, filtro2;

protected:
    void Lista() override;
    void Busca(const QString& texto) override;
};

class TfrmConsultaCST : public TConsultaFiscal {
    Q_OBJECT
public:
    explicit TfrmConsultaCST(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QString CSOSNorCST = QStringLiteral("CST");

protected:
    void Lista() override;
};

class TfrmConsultaPisCofins : public TConsultaFiscal {
    Q_OBJECT
public:
    explicit TfrmConsultaPisCofins(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QString tipo = QStringLiteral("S");

protected:
    void Lista() override;
    bool Fecha(const QString&) const override { return true; }
};

class TfrmConsultaIPI : public TConsultaFiscal {
    Q_OBJECT
public:
    explicit TfrmConsultaIPI(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    QString tipo = QStringLiteral("S");

protected:
    void Lista() override;
    bool Fecha(const QString&) const override { return true; }
};

} // namespace qelt::registers
