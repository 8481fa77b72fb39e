/*
 * Declares QeltOutro so that other source files can call it.
 */
#pragma once
int QeltOutro();
