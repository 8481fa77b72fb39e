#pragma once
#include "collection/BoletoTipos.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

namespace qelt::collection {

class TVizeBanco;
class TVizeBancoClass;

// Which layout class each TipoCobranca creates. Bank layouts register themselves here
// (one QELT_REGISTRAR_BANCO line each); a bank whose layout is not registered is refused,
// never written with the generic layout as if it were that bank's.
class TVizeBancoFactory {
public:
    using TCriador = std::function<std::unique_ptr<TVizeBancoClass>(TVizeBanco* AOwner)>;

    // The layout class a value creates, e.g. "TVizeBancoBrasil"; "TVizeBancoClass" for cobNenhum.
    static QString NomeClasse(TVizeTipoCobranca value);
    // The value's own name, e.g. "cobBancoDoBrasil".
    static QString NomeTipoCobranca(TVizeTipoCobranca value);
    static bool Registrado(TVizeTipoCobranca value);
    static void Registrar(std::initializer_list<TVizeTipoCobranca> values, TCriador criador);
    // The creator registered for value (empty when none), so a test can put it back.
    static TCriador Criador(TVizeTipoCobranca value);
    // Removes a registration (tests).
    static void Remover(TVizeTipoCobranca value);
    // A new layout object for value; raises EVizeBoleto when its layout is not available.
    static std::unique_ptr<TVizeBancoClass> Criar(TVizeTipoCobranca value, TVizeBanco* AOwner);
};

// Registers a layout class when the program starts. The bank library must be linked
// whole (its objects are reached only through these registrations).
template <typename TLayout> struct TRegistroBanco {
    explicit TRegistroBanco(std::initializer_list<TVizeTipoCobranca> values) {
        TVizeBancoFactory::Registrar(values,
                                     [](TVizeBanco* AOwner) { return std::make_unique<TLayout>(AOwner); });
    }
};

} // namespace qelt::collection

#define QELT_REGISTRAR_BANCO_CAT2(a, b) a##b
#define QELT_REGISTRAR_BANCO_CAT(a, b) QELT_REGISTRAR_BANCO_CAT2(a, b)
// QELT_REGISTRAR_BANCO(TVizeBancoBrasil, cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS);
#define QELT_REGISTRAR_BANCO(TLayout, ...)                                                                   \
    static const ::qelt::collection::TRegistroBanco<TLayout> QELT_REGISTRAR_BANCO_CAT(registroBanco_,        \
                                                                                      __COUNTER__) {         \
        { __VA_ARGS__ }                                                                                      \
    }
