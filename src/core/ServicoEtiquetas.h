#pragma once
#include <QDate>
#include <QString>

namespace qelt::data {
class TConnection;
class TDataSet;
class TQuery;
} // namespace qelt::data

namespace qelt::core {

struct TSessao;

// The label and flyer queues: the product search that fills them and the rules of adding.
class TServicoEtiquetas {
public:
    enum TTipoBusca { BuscaBarras = 0, BuscaCodigo = 1, BuscaDescricao = 2 };

    // Opens the product search (every PRODUTO column plus DESC_GRUPO and DESC_MARCA) for
    // the typed text; an empty text closes it. A code that is no number searches code 0.
    static void Busca(data::TQuery& q, int tipo, const QString& texto);
    // The confirmed quantity kept between 1 and 9,999; false when the text is no number.
    static bool Quantidade(const QString& texto, int& quantidade);
    // Appends `quantidade` rows of the current product to the queue, each posted; the
    // picture goes along when the queue has a FOTO column.
    static void Enfileira(data::TDataSet& fila, const data::TDataSet& produto, int quantidade);
    // The reserved flyer's check: both tax numbers as digits, equal and not empty.
    static bool CnpjConfere(const QString& empresa, const QString& reservado);
    // The offers' closing date the flyers print (CONFIG.DATA_SCRIPT), committed.
    static void GravaDataOferta(data::TConnection& banco, const QDate& data);
    // Whether the session's company lets its templates be edited (EMPRESA.EDITAR_RELATORIOS "S").
    static bool EditorRelatorios(const TSessao& sessao);
};

} // namespace qelt::core
