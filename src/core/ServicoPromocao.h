#pragma once
#include "core/Sessao.h"

#include <QStringList>
#include <QVector>

namespace qelt::core {

// A customer as the batch promotion reads it.
struct TClientePromocao {
    int CODIGO = 0;
    QString RAZAO;
    QVariant WHATSAPP;
};

// What the promotion screen sends: the ticked groups (1 to 6), the text, the optional
// validity and the picture's path (empty for none).
struct TPromocao {
    QVector<int> Grupos;
    QString Texto;
    bool TemValidade = false;
    QString ValidoAte;
    QString Anexo;
};

// Batch promotion: one WhatsApp queue row per customer of the ticked code ranges whose
// number looks valid.
class TServicoPromocao {
public:
    explicit TServicoPromocao(TSessao sessao) : sessao_(std::move(sessao)) {}

    // The customer codes of a group: 50 a group, the last one open upwards.
    static QPair<int, int> Faixa(int grupo);
    static QString Mensagem(const TPromocao& p);
    // A number stored as 10 or 11 characters; anything longer carries punctuation.
    static bool FoneValido(const QVariant& whatsapp);

    // Customers (CLI = 'S') with codes in [cod1, cod2], by name.
    QVector<TClientePromocao> Clientes(int cod1, int cod2) const;
    // Queues the message for every ticked group's customers in one transaction and returns
    // how many were queued. No customer in range raises.
    int Envia(const TPromocao& p) const;
    // What Envia would queue for these groups: the customers, and those with a valid number.
    QPair<int, int> Destinatarios(const QVector<int>& grupos) const;

private:
    TSessao sessao_;
};

} // namespace qelt::core
