#include "core/ServicoPromocao.h"

#include "core/ServicoConsultas.h"
#include "platform/Exception.h"
#include "platform/data/Chaves.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

#include <limits>

namespace qelt::core {

QPair<int, int> TServicoPromocao::Faixa(int grupo) {
    const int inicio = (grupo - 1) * 50 + 1;
    return {inicio, grupo >= 6 ? std::numeric_limits<int>::max() : inicio + 49};
}

QString TServicoPromocao::Mensagem(const TPromocao& p) {
    return p.TemValidade ? p.Texto + QString::fromUtf8("\r\n\r\nVálida até: ") + p.ValidoAte : p.Texto;
}

bool TServicoPromocao::FoneValido(const QVariant& whatsapp) {
    if (whatsapp.isNull()) return false;
    const qsizetype n = whatsapp.toString().size();
    return n == 10 || n == 11;
}

QVector<TClientePromocao> TServicoPromocao::Clientes(int cod1, int cod2) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        QStringLiteral("SELECT CODIGO, RAZAO, WHATSAPP FROM PESSOA WHERE CLI = 'S' AND CODIGO BETWEEN :COD1 "
                       "AND :COD2 ORDER BY RAZAO"));
    q.ParamByName(QStringLiteral("COD1")).SetAsInteger(cod1);
    q.ParamByName(QStringLiteral("COD2")).SetAsInteger(cod2);
    q.Open();
    QVector<TClientePromocao> clientes;
    for (q.First(); !q.Eof(); q.Next())
        clientes.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).Value()});
    return clientes;
}

QPair<int, int> TServicoPromocao::Destinatarios(const QVector<int>& grupos) const {
    int clientes = 0, validos = 0;
    for (int grupo : grupos) {
        const auto [cod1, cod2] = Faixa(grupo);
        for (const TClientePromocao& c : Clientes(cod1, cod2)) {
            ++clientes;
            if (FoneValido(c.WHATSAPP)) ++validos;
        }
    }
    return {clientes, validos};
}

int TServicoPromocao::Envia(const TPromocao& p) const {
    QVector<TClientePromocao> clientes;
    for (int grupo = 1; grupo <= 6; ++grupo) {
        if (!p.Grupos.contains(grupo)) continue;
        const auto [cod1, cod2] = Faixa(grupo);
        clientes += Clientes(cod1, cod2);
    }
    if (clientes.isEmpty())
        throw Exception(QString::fromUtf8("Nenhum cliente nos grupos marcados: nada foi enviado."));
    const QString mensagem = Mensagem(p);
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    int enviados = 0;
    for (const TClientePromocao& c : clientes) {
        if (!FoneValido(c.WHATSAPP)) continue;
        InsereMensagemZap(
            sessao_,
            data::ProximaChave(banco, QStringLiteral("GEN_MENSAGEM_ZAP_ID"), QStringLiteral("MENSAGEM_ZAP")),
            TMensagemZap{p.Anexo, c.WHATSAPP.toString(), QString(), mensagem, QString(), QString(),
                         QString()});
        ++enviados;
    }
    guarda.Commit();
    return enviados;
}

} // namespace qelt::core
