#pragma once
#include "ArquivoEPC.h"

// The documents the block tests fill, for a file that carries several blocks at once.
namespace epc_teste {

// Block C's two establishments, in the two portions its own test writes them.
void PrimeiraPorcaoC(qelt::sped::contribuicoes::TBloco_C& c);
void SegundaPorcaoC(qelt::sped::contribuicoes::TBloco_C& c);
// Register 0000 and the documents of blocks A and D of their tests.
void EmpresaDeServicosAD(ArquivoEPC& a);
void NotaPrestada(qelt::sped::contribuicoes::TBloco_A& b);
void NotasTomadas(qelt::sped::contribuicoes::TBloco_A& b);
void Transportes(qelt::sped::contribuicoes::TBloco_D& b);
// One record of each register of blocks F, M and 1, as their own tests fill them.
void PreencheBlocoF(qelt::sped::contribuicoes::TBloco_F& b);
void PreencheBlocoM(qelt::sped::contribuicoes::TBloco_M& m);
void PreencheBloco1(qelt::sped::contribuicoes::TBloco_1& b);

} // namespace epc_teste
