#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QFormLayout;

namespace qelt::designer {

// One key of a template object and how it is typed in.
struct TPropriedade {
    enum class TTipo { Numero, Inteiro, Texto, Booleano, Escolha, Cor };
    TPropriedade(TTipo tipo, QString chave, QString rotulo, QStringList opcoes = {}, bool livre = false,
                 bool opcional = false, QJsonValue padrao = {})
        : Tipo(tipo), Chave(std::move(chave)), Rotulo(std::move(rotulo)), Opcoes(std::move(opcoes)),
          Livre(livre), Opcional(opcional), Padrao(std::move(padrao)) {}
    TTipo Tipo;
    QString Chave;
    QString Rotulo;
    QStringList Opcoes;    // Escolha: what the list offers
    bool Livre = false;    // Escolha: a text of one's own may be typed
    bool Opcional = false; // an empty text removes the key, leaving the engine's default
    QJsonValue Padrao;     // shown while the key is absent
};

// The keys of one band, item or page setting, as editors named "prop_<key>". An edit calls
// `define` with the key and its new value (undefined to remove it); keys not edited are left
// as the file had them.
class TPainelPropriedades : public QWidget {
    Q_OBJECT
public:
    using TDefine = std::function<void(const QString& chave, const QJsonValue& valor)>;
    explicit TPainelPropriedades(QWidget* parent = nullptr);
    void Mostra(const QString& titulo, const std::vector<TPropriedade>& propriedades,
                const QJsonObject& valores, TDefine define);
    void Limpa(const QString& titulo = {});

    // What each kind of object shows.
    static std::vector<TPropriedade> DoItem(const QString& tipo, const QStringList& campos);
    static std::vector<TPropriedade> DaBanda(const QStringList& datasets);

private:
    QFormLayout* form_;
    TDefine define_;
};

} // namespace qelt::designer
