#include "app/modulos/ModulosDados.h"

namespace qelt::app {

TDadosSped* DadosSped = nullptr;
TDadosSped::TDadosSped(QObject* parent) : QObject(parent) {
    DadosSped = this;
}
TDadosSped::~TDadosSped() {
    if (DadosSped == this) DadosSped = nullptr;
}

TDadosWeb* DadosWeb = nullptr;
TDadosWeb::TDadosWeb(QObject* parent) : QObject(parent) {
    DadosWeb = this;
}
TDadosWeb::~TDadosWeb() {
    if (DadosWeb == this) DadosWeb = nullptr;
}

TDmMDFe* DmMDFe = nullptr;
TDmMDFe::TDmMDFe(QObject* parent) : QObject(parent) {
    DmMDFe = this;
}
TDmMDFe::~TDmMDFe() {
    if (DmMDFe == this) DmMDFe = nullptr;
}

TdmCTe* dmCTe = nullptr;
TdmCTe::TdmCTe(QObject* parent) : QObject(parent) {
    dmCTe = this;
}
TdmCTe::~TdmCTe() {
    if (dmCTe == this) dmCTe = nullptr;
}

TdmPDV* dmPDV = nullptr;
TdmPDV::TdmPDV(QObject* parent) : QObject(parent) {
    dmPDV = this;
}
TdmPDV::~TdmPDV() {
    if (dmPDV == this) dmPDV = nullptr;
}

} // namespace qelt::app
