#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace qelt::devices {

// The checkout-scale models a load file can be made for, in the order they are offered.
enum TVizeCargaBalModelo {
    modFilizola,
    modToledo,
    modUrano,
    modUranoS,
    modToledoMGV5,
    modToledoMGV6,
    modToledoMGV7,
    modUranoURF32,
    modRamuza,
    modToledoMGV5Ver1,
    modTriunfoRdc429
};
// "modFilizola" ... "modTriunfoRdc429", indexed by the model.
QStringList NomesModelosCargaBal();

enum TVizeCargaBalTipoVenda { tpvPeso, tpvUnidade, tpvEAN13 };

struct TVizeCargaBalSetor {
    int Codigo = 0;
    QString Descricao;
};

// One product sent to the scale.
struct TVizeCargaBalItem {
    int Codigo = 0;
    QString Descricao;
    double ValorVenda = 0;
    TVizeCargaBalTipoVenda Tipo = tpvPeso;
    int ModeloEtiqueta = 0;
    TVizeCargaBalSetor Setor;
    int Validade = 0; // days; 0 for none
};

// Message, current step, number of steps.
using TVizeCargaBalProgresso = std::function<void(const QString&, int, int)>;

// The load file(s) of one model. A writer raises, naming the item, on a value its layout
// cannot hold; nothing is written then.
class IEscritorCargaBal {
public:
    virtual ~IEscritorCargaBal() = default;
    struct TArquivo {
        QString Nome;
        QByteArray Conteudo;
    };
    virtual QVector<TArquivo> Arquivos(const QVector<TVizeCargaBalItem>& itens,
                                       const TVizeCargaBalProgresso& progresso) const = 0;
};

// One writer per model; a model without one is refused by name.
class TRegistroCargaBal {
public:
    using TFabrica = std::function<std::unique_ptr<IEscritorCargaBal>()>;
    static void Registra(TVizeCargaBalModelo modelo, TFabrica fabrica);
    // Null when the model has no writer.
    static std::unique_ptr<IEscritorCargaBal> Cria(TVizeCargaBalModelo modelo);
    // The models with a writer, in the list's order.
    static QVector<TVizeCargaBalModelo> ComEscritor();
};
// A model as a person reads it ("Toledo MGV5").
QString DescricaoModeloCargaBal(TVizeCargaBalModelo modelo);

// The scale-load component: a model, an item list and "generate into a folder".
class TVizeCargaBal {
public:
    TVizeCargaBalModelo Modelo = modFilizola;
    QVector<TVizeCargaBalItem> Produtos;
    TVizeCargaBalProgresso OnProgresso;

    TVizeCargaBalItem& AdicionaItem();
    // Writes the model's files into an existing folder; raises on an empty or missing
    // folder, a model without writer or an item the layout cannot hold.
    void GerarArquivos(const QString& pasta) const;
};

} // namespace qelt::devices
