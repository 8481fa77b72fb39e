/*
 * Turns a collection type into the layout object that writes and reads that bank's records. Two
 * sources are kept apart: a constant table supplies names, and a map filled at run time supplies
 * creators, so a value can have a class name here and still have no creator. One mutex guards the
 * map for registration, lookup and removal, while the name methods read the constant table without
 * locking. Criar joins the two, taking the creator from the map and the names from the table when
 * it has to refuse.
 */
#include "collection/BancoFactory.h"

#include "collection/BancoClass.h"

#include <QHash>
#include <QMutex>

namespace qelt::collection {

namespace {

struct TClasseBanco {
    const char* tipo;
    const char* classe;
};

// Every TipoCobranca and the layout class it creates, in ordinal order.
const TClasseBanco kClasses[TipoCobrancaCount] = {
    {"cobNenhum", "TVizeBancoClass"},
    {"cobBancoDoBrasil", "TVizeBancoBrasil"},
    {"cobSantander", "TVizeBancoSantander"},
    {"cobCaixaEconomica", "TVizeCaixaEconomica"},
    {"cobCaixaSicob", "TVizeCaixaEconomicaSICOB"},
    {"cobBradesco", "TVizeBancoBradesco"},
    {"cobItau", "TVizeBancoItau"},
    {"cobBancoMercantil", "TVizeBancoMercantil"},
    {"cobSicred", "TVizeBancoSicredi"},
    {"cobBancoob", "TVizeBancoSicoob"},
    {"cobBanrisul", "TVizeBanrisul"},
    {"cobBanestes", "TVizeBancoBanestes"},
    {"cobHSBC", "TVizeBancoHSBC"},
    {"cobBancoDoNordeste", "TVizeBancoNordeste"},
    {"cobBRB", "TVizeBancoBRB"},
    {"cobBicBanco", "TVizeBancoBic"},
    {"cobBradescoSICOOB", "TVizeBancoBradescoSICOOB"},
    {"cobBancoSafra", "TVizeBancoSafra"},
    {"cobSafraBradesco", "TVizeBancoSafraBradesco"},
    {"cobBancoCECRED", "TVizeBancoAilos"},
    {"cobBancoDaAmazonia", "TVizeBancoAmazonia"},
    {"cobBancoDoBrasilSICOOB", "TVizeBancoBrasilSICOOB"},
    {"cobUniprime", "TVizeBancoUniprime"},
    {"cobUnicredRS", "TVizeBancoUnicredRS"},
    {"cobBanese", "TVizeBancoBanese"},
    {"cobCrediSIS", "TVizeBancoCredisis"},
    {"cobUnicredES", "TVizeBancoUnicredES"},
    {"cobBancoCresolSCRS", "TVizeBancoCresolSCRS"},
    {"cobCitiBank", "TVizeBancoCitiBank"},
    {"cobBancoABCBrasil", "TVizeBancoABCBrasil"},
    {"cobDaycoval", "TVizeBancoDaycoval"},
    {"cobUniprimeNortePR", "TVizeBancoSisprime"},
    {"cobBancoPine", "TVizeBancoPine"},
    {"cobBancoPineBradesco", "TVizeBancoPineBradesco"},
    {"cobUnicredSC", "TVizeBancoUnicredSC"},
    {"cobBancoAlfa", "TVizeBancoAlfa"},
    {"cobBancoDoBrasilAPI", "TVizeBancoBrasil"},
    {"cobBancoDoBrasilWS", "TVizeBancoBrasil"},
    {"cobBancoCresol", "TVizeBancoCresol"},
    {"cobMoneyPlus", "TVizeBancoBradescoMoneyPlus"},
    {"cobBancoC6", "TVizeBancoC6"},
    {"cobBancoRendimento", "TVizeBancoRendimento"},
    {"cobBancoInter", "TVizeBancoInter"},
    {"cobBancoSofisaSantander", "TVizeBancoSofisaSantander"},
    {"cobBS2", "TVizeBancoBS2"},
    {"cobPenseBankAPI", "TVizeBancoPenseBank"},
    {"cobBTGPactual", "TVizeBancoBTGPactual"},
    {"cobBancoOriginal", "TVizeBancoOriginal"},
    {"cobBancoVotorantim", "TVizeBancoVotorantim"},
    {"cobBancoPefisa", "TVizeBancoPefisa"},
    {"cobBancoFibra", "TVizeBancoFibra"},
    {"cobBancoSofisaItau", "TVizeBancoSofisaItau"},
    {"cobBancoIndustrialBrasil", "TVizeBancoIndustrialBrasil"},
    {"cobBancoAthenaBradesco", "TVizeBancoAthenaBradesco"},
    {"cobBancoQITechSCD", "TVizeBancoQITechSCD"},
    {"cobBancoUY3", "TVizeBancoUY3"},
    {"cobBancoBocomBBM", "TVizeBancoBocomBBM"},
    {"cobBancoSicoob", "TVizeBancoSicoob"},
    {"cobBancoSisprime", "TVizeBancoSisprime"},
    {"cobBancoAilos", "TVizeBancoAilos"},
    {"cobBancoCora", "TVizeBancoCora"},
    {"cobBancoSulcredi", "TVizeBancoSulcredi"},
};

// The map lives inside the function because registrations run from static objects in other source
// files, whose start order is not fixed; the first call builds it. Callers hold Trava() while they
// use the returned reference.
QHash<int, TVizeBancoFactory::TCriador>& Registro() {
    static QHash<int, TVizeBancoFactory::TCriador> registro;
    return registro;
}

// Built on first use for the same reason as the map. It is not recursive, so code holding it must
// not call back into the factory's locking methods.
QMutex& Trava() {
    static QMutex trava;
    return trava;
}

// Guards the index into kClasses, since an enum variable can carry a number cast from outside its
// named values.
bool Valido(TVizeTipoCobranca value) {
    return value >= 0 && value < TipoCobrancaCount;
}

} // namespace

QString TVizeBancoFactory::NomeClasse(TVizeTipoCobranca value) {
    return Valido(value) ? QString::fromLatin1(kClasses[value].classe) : QStringLiteral("TVizeBancoClass");
}

QString TVizeBancoFactory::NomeTipoCobranca(TVizeTipoCobranca value) {
    // An out-of-range value is shown as its number, so an error message can still identify it.
    return Valido(value) ? QString::fromLatin1(kClasses[value].tipo) : QString::number(int(value));
}

bool TVizeBancoFactory::Registrado(TVizeTipoCobranca value) {
    QMutexLocker lock(&Trava());
    return Registro().contains(value);
}

// A value registered twice keeps the last creator, because insert replaces the entry. The same
// creator is copied to each value in the list, which lets several types share one layout.
void TVizeBancoFactory::Registrar(std::initializer_list<TVizeTipoCobranca> values, TCriador criador) {
    QMutexLocker lock(&Trava());
    for (const TVizeTipoCobranca value : values)
        Registro().insert(value, criador);
}

TVizeBancoFactory::TCriador TVizeBancoFactory::Criador(TVizeTipoCobranca value) {
    QMutexLocker lock(&Trava());
    // A missing key yields an empty std::function, which callers test as false.
    return Registro().value(value);
}

void TVizeBancoFactory::Remover(TVizeTipoCobranca value) {
    QMutexLocker lock(&Trava());
    Registro().remove(value);
}

std::unique_ptr<TVizeBancoClass> TVizeBancoFactory::Criar(TVizeTipoCobranca value, TVizeBanco* AOwner) {
    // These values get the base layout without a look at the map, so a creator registered for
    // cobNenhum is not used here.
    if (value == cobNenhum || !Valido(value)) return std::make_unique<TVizeBancoClass>(AOwner);
    TCriador criador;
    {
        // The creator is copied under the lock and called after it is released. A layout
        // constructor may then use the factory itself without deadlock, and a concurrent Remover
        // cannot destroy the function while it runs.
        QMutexLocker lock(&Trava());
        criador = Registro().value(value);
    }
    if (!criador)
        throw EVizeBoleto(QStringLiteral("Leiaute do banco não disponível: %1 (%2)")
                              .arg(NomeTipoCobranca(value), NomeClasse(value)));
    return criador(AOwner);
}

} // namespace qelt::collection
