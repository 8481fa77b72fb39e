#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace qelt::pos {

// A customer as the credit dialog lists it.
struct TClienteCredito {
    int Codigo = 0;
    QString Razao, Fantasia, Cnpj, Fone1, Celular1;
    double Credito = 0;
};

// The credit was not recorded (no customer chosen): nothing changed.
class ECreditoRecusado : public Exception {
public:
    using Exception::Exception;
};

// What the credit receipt prints besides the customer.
struct TDadosReciboCredito {
    QString Fantasia, Endereco, Numero, Bairro, Cidade, Uf, Fone;
    QString Usuario;
    QDate Data;
    QTime Hora;
};

// The customer's credit balance (PESSOA.CREDITO): raised by a relative update, so a
// credit or spend made meanwhile on another terminal is kept.
class TServicoCreditoCliente {
public:
    explicit TServicoCreditoCliente(core::TSessao sessao);

    // The active customers by code (all digits) or by a part of the name or trade name.
    // The text is bound, never pasted into the statement.
    QList<TClienteCredito> PesquisaClientes(const QString& texto) const;
    TClienteCredito Cliente(int codigo) const;

    // Adds `valor` to the customer's balance and returns the customer as stored after it.
    // Joins the caller's transaction when one is open.
    TClienteCredito AdicionaCredito(int cliente, double valor);

    static QString MensagemCredito(const TClienteCredito& c);
    // The receipt in the printer's tag language, one entry a line.
    static QStringList ReciboCredito(const TDadosReciboCredito& d, const TClienteCredito& c, double valor);
    // "###,##00.00": at least two integer digits, "." between thousands, decimal comma.
    static QString FormataCredito(double valor);

private:
    core::TSessao sessao_;
};

} // namespace qelt::pos
